/*
 * Drives the level loop with test phases that write what happens to them into a shared diary,
 * whose lines the tests then compare in order. A touch makes the playing phase complete; the
 * driver ends it, plays the next, and runs the finish after the last. Phases are created one by
 * one and stay alive until the level is over. Other tests cover the host that picks a phase by the
 * chosen set, and the invoker that holds one sequence at a time.
 */
#include "game/flow/command_invoker.h"
#include "game/flow/database.h"
#include "game/flow/launch_level_command.h"
#include "game/flow/levels_system.h"
#include "game/flow/runtime.h"
#include "game/flow/start_game_command.h"
#include "game/phases/variant_host.h"
#include "game/save/player_data.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the phases, the finish and the driver's listeners were told.
struct Diary : Object {
  std::vector<std::string> lines;
  Event<> OnTouch;
};

void Note(std::string line) { Service<Diary>().lines.push_back(std::move(line)); }
// Hands over the lines and leaves the diary empty, so that a check sees only what happened since
// the last one.
std::vector<std::string> TakeDiary() { return std::exchange(Service<Diary>().lines, {}); }

// Completes at every touch until it is ended.
struct TestPhase : Component, IFoilPhase {
  void Initialize(const LevelPhase&) override {
    // End takes this subscription back; without that, an ended phase would complete again at the
    // next touch.
    Service<Diary>().OnTouch.Subscribe(this, [this] { OnComplete(); });
  }
  void Play() override { Note("play " + node()->name); }
  void End() override {
    Service<Diary>().OnTouch.Unsubscribe(this);
    Note("end " + node()->name);
  }
};

struct TestHost : VariantHost<IFoilPhase> {
  // Ghosts is the set that the host falls back on while none is chosen.
  TestHost() : VariantHost(ModelSetType::Ghosts) {}
};

struct TestFinish : Component, IFinishGameCommand {
  void Execute() override { Note("finish"); }
  void Stop() override { Note("finish stopped"); }
};

Template PhaseNamed(std::string name) {
  return {std::move(name), [](Node* root) { root->Add<TestPhase>(); }};
}

class LevelLoopTest : public WorldTest {
 protected:
  LevelLoopTest() {
    Instantiate({"Commands", [](Node* root) {
                   root->Add<CommandInvoker>();
                   root->AddChild("Start")->Add<StartGameCommand>();
                   root->AddChild("Launch")->Add<LaunchLevelCommand>();
                   root->AddChild("Finish")->Add<TestFinish>();
                 }});
    const Object* owner = &Service<Diary>();
    LaunchLevelCommand::OnInitializeWidget.Subscribe(
        owner, [](int steps, int done) { Note(fmt::format("{} of {}", done, steps)); });
    LaunchLevelCommand::OnUpdateWidget.Subscribe(
        owner, [](int done) { Note(fmt::format("step {}", done)); });
    LaunchLevelCommand::OnFirstLaunch.Subscribe(owner, [] { Note("shelves at once"); });
    LaunchLevelCommand::OnShelvesOutOfView.Subscribe(owner, [] { Note("shelves later"); });
    AddLevel({PhaseNamed("choice"), PhaseNamed("foil"), PhaseNamed("capsule")});
  }

  // Its first phase is no step of the widget.
  static void AddLevel(const std::vector<Template>& phases) {
    auto level = std::make_shared<LevelData>();
    for (const Template& phase : phases) {
      auto entry = std::make_shared<LevelPhase>();
      entry->phase = phase;
      // Read before the push, when the list is empty only for the first phase.
      entry->isInWidget = !level->levelPhases.empty();
      level->levelPhases.push_back(entry);
    }
    Database::Instance().databaseCollection.levelDatabase.Datas.push_back(level);
  }

  void Start(int level = 1) {
    PlayerData::Instance().level.Value = level;
    Runtime::StartGame();
    RunFrames(2);
  }
  static void Touch(int times = 1) {
    for (int i = 0; i < times; ++i) Service<Diary>().OnTouch();
  }
  static LaunchLevelCommand& Driver() {
    return *CommandInvoker::Instance().GetCommand<LaunchLevelCommand>();
  }
  static size_t LivePhases() { return Scene::Current().FindAll<TestPhase>().size(); }
};

TEST_F(LevelLoopTest, PhasesFollowEachOtherIntoTheFinishAndTheNextLevel) {
  AddLevel({PhaseNamed("second")});
  Start();
  Touch(2);
  // Two phases have ended and the third is playing, yet all three still exist.
  EXPECT_EQ(LivePhases(), 3u);
  Touch();
  // The level has already finished, so this call must add no line.
  Driver().ToNextPhase();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("shelves at once", "play choice", "end choice", "0 of 2", "play foil",
                          "end foil", "play capsule", "step 1", "end capsule", "step 2", "finish"));
  EXPECT_EQ(LivePhases(), 0u);

  // With two levels, level 4 wraps round to index (4 - 1) % 2 = 1, the second one.
  Start(4);
  EXPECT_THAT(TakeDiary(), ElementsAre("finish stopped", "play second"));
  EXPECT_TRUE(LaunchLevelCommand::isInTransitionToFirstPhase());
  RunFor(1.1f);
  EXPECT_THAT(TakeDiary(), ElementsAre("shelves later"));
  EXPECT_FALSE(LaunchLevelCommand::isInTransitionToFirstPhase());
  EXPECT_EQ(std::ranges::count(messages, "Aplication loaded"), 1);

  const LevelsSystem& levels = LevelsSystem::Instance();
  // Level 0 lies one below the first and wraps back to the last index, 1. The future levels then
  // begin at index 0 again.
  PlayerData::Instance().level.Value = 0;
  EXPECT_EQ(levels.CurrentLevelData(), levels.Levels()[1]);
  EXPECT_EQ(levels.FutureLevels(2, false), levels.Levels());
}

TEST_F(LevelLoopTest, ADiscardedLevelStartsAgainAndItsPhasesAreNeverCalled) {
  Start();
  Touch(2);
  TakeDiary();
  bool wasCalled = false;
  // The subscription belongs to a phase of the level about to be discarded, so it has to die with
  // that phase and not fire at the next touch.
  Service<Diary>().OnTouch.Subscribe(Scene::Current().FindAll<TestPhase>().back(),
                                     [&] { wasCalled = true; });
  Driver().OnEpicDiscardHandler();
  Touch();
  Driver().ToNextPhase();
  EXPECT_THAT(TakeDiary(), IsEmpty());

  RunFrames(2);
  Touch();
  EXPECT_THAT(TakeDiary(), ElementsAre("play choice", "end choice", "0 of 2", "play foil"));
  EXPECT_EQ(LivePhases(), 2u);
  EXPECT_FALSE(wasCalled);
}

TEST_F(LevelLoopTest, ASkippedPhaseThatCompletesLateDoesNotEndTheNext) {
  Start();
  // Fetched before the skip, since the driver's current phase is another one afterwards. The late
  // completion must leave the driver at phase 1 and not move it on to 2.
  const Ref<ILevelPhase> skipped = Driver().currentLevelPhase();
  Driver().ToNextPhase();
  skipped->OnComplete();
  EXPECT_EQ(Driver().PhaseId(), 1);
}

TEST_F(LevelLoopTest, AHostPlaysTheChosenSetsVariantAndRelaysOneCompletion) {
  auto links = std::make_shared<FoilPhaseLinksData>();
  // Mages has two entries, and the first match, tiles, is the one played.
  links->phases = {{ModelSetType::Mages, PhaseNamed("tiles")},
                   {ModelSetType::Mages, PhaseNamed("shadowed")},
                   {ModelSetType::Ghosts, PhaseNamed("skull")}};
  const auto play = [&] {
    auto* host = CreateNode("Host")->Add<TestHost>();
    host->phaseData = links;
    host->OnComplete.Subscribe(host, [] { Note("complete"); });
    host->Initialize(FoilLevelPhase());
    host->Play();
    // The phase completes at both touches, but the host passes on just one completion.
    Touch(2);
    host->End();
    host->Clear();
  };
  play();
  GameStash::Get().set = std::make_shared<ModelSet>();
  GameStash::Get().set->setType = ModelSetType::Mages;
  play();
  EXPECT_THAT(TakeDiary(), ElementsAre("play skull", "complete", "end skull", "play tiles",
                                       "complete", "end tiles"));
  EXPECT_EQ(LivePhases(), 0u);

  GameStash::Get().set->setType = ModelSetType::Pets;
  EXPECT_THAT(play, testing::ThrowsMessage<Error>(HasSubstr("Pets")));
}

TEST_F(LevelLoopTest, AHostCanWaitForItsVariantAndHaveItStartOutHidden) {
  auto* host = CreateNode("Host")->Add<TestHost>();
  host->phaseData = std::make_shared<FoilPhaseLinksData>();
  host->phaseData->phases = {{ModelSetType::Ghosts, {PhaseNamed("skull"), {"props/eggs"}}}};
  host->HidePhases();
  host->StartSequence(host->InitializeAsync(std::make_shared<FoilLevelPhase>()));
  EXPECT_FALSE(host->activePhase());
  ASSERT_TRUE(RunUntil([&] { return host->activePhase() != nullptr; }));
  // The variant is there but hidden, so the search for live phases finds none.
  EXPECT_EQ(LivePhases(), 0u);
  EXPECT_THAT(warnings, IsEmpty());
}

// The line is taken by value because the coroutine stays suspended past the end of the call; a
// reference could dangle by the time the line is noted.
Sequence NotingOnceReleased(std::string line) {
  co_await CommandInvoker::WaitSquension();
  Note(line);
}

TEST_F(LevelLoopTest, TheInvokerNamesItsCommandsAndHoldsOnlyItsLatestSequence) {
  CommandInvoker& invoker = CommandInvoker::Instance();
  // Renames the commands' nodes after their types: Launch becomes LaunchLevelCommand.
  invoker.OnValidate();
  EXPECT_EQ(Driver().node()->name, "LaunchLevelCommand");

  // The second sequence replaces the first while it is still waiting, so the release lets only the
  // second go on. The three frames in between show that neither proceeds without a release.
  invoker.ExecuteSequension(NotingOnceReleased("replaced"));
  invoker.ExecuteSequension(NotingOnceReleased("released"));
  RunFrames(3);
  EXPECT_THAT(TakeDiary(), IsEmpty());
  invoker.NextSquension();
  RunFrames();
  EXPECT_THAT(TakeDiary(), ElementsAre("released"));
}

TEST_F(LevelLoopTest, AnUnregisteredCommandIsRefusedByName) {
  struct Stranger : ICommand {};
  EXPECT_THAT([] { CommandInvoker::Instance().ExecuteCommand<Stranger>(true); },
              testing::ThrowsMessage<Error>(HasSubstr("Stranger is not registered")));
}

}  // namespace
}  // namespace eggshelf
