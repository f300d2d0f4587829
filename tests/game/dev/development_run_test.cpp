/*
 * Plays the whole game by robot with the developer tools present, and checks that it can still be
 * played after cheats, restarts, skips and a restored snapshot. Most tests interfere with the game
 * in one such way, wait for the choice phase to return, and then finish a level, which must add
 * exactly one toy to the save. Anything that restarts the scene has to be followed by AwaitHeap,
 * and pointers into the old scene must not be used after it.
 */
#include <ranges>

#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "game/ads/ads_wraper.h"
#include "game/collection/model_set_system.h"
#include "game/dev/debug_collection_toggle.h"
#include "game/dev/debug_screen.h"
#include "game/phases/choice/choice_phase.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/controls/action_buttons.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/ui_screens.h"
#include "game/toy/link_model.h"
#include "game/toy/link_model_part.h"
#include "game/wheel/eggs_wheel_screen.h"
#include "support/game_test.h"

namespace eggshelf {
namespace {

using enum TypeScreen;

/// The whole game with its developer tools, worked by touch.
class DevelopmentRunTest : public GameTest {
 protected:
  DevelopmentRunTest() {
    isDevelopmentRun = true;
    Launch();
    AwaitHeap();
  }

  // The two frames let a requested restart happen first; without them the wait could be satisfied
  // by the choice phase of the scene being left.
  void AwaitHeap() {
    RunFrames(2);
    PlayUntilPhase<ChoicePhase>();
    RunFor(0.5f);
  }
  // The assertion leaves only this helper when it fails, and the calling test goes on.
  void Press(const Component* control) {
    ASSERT_TRUE(Robot::CanTap(control->node())) << control->Path();
    Do(robot().TapElement(control->node()));
  }
  /// The last control of that name that a finger can reach.
  void Press(const std::string& name) {
    for (Control* control : Scene::Current().FindAll<Control>() | std::views::reverse) {
      if (control->node()->name == name && Robot::CanTap(control->node())) return Press(control);
    }
    ADD_FAILURE() << name << " cannot be tapped";
  }
  // Writes the count straight into the field instead of typing it, then waits, since completing
  // shelves restarts the scene.
  void CompleteShelves(int count) {
    Press("DEV button");
    Find<DebugScreen>()->shelvesCountToOpenField->text = std::to_string(count);
    Press("Complete shelves button");
    AwaitHeap();
  }
  // Compares sizes rather than contents, so a toy that is already owned still counts as a finished
  // level.
  void FinishALevel() {
    const size_t toys = save().items.Value.size();
    PlayLevels(1);
    EXPECT_EQ(save().items.Value.size(), toys + 1);
  }

  template <class T>
  static T* Find() {
    return Scene::Current().Find<T>();
  }
  static PlayerData& save() { return PlayerData::Instance(); }
  static ModelSets& Sets() { return ModelSetSystem::Instance().modelSetData.modelSetList; }
};

TEST_F(DevelopmentRunTest, ALevelCanBeFinishedAfterCompletingShelves) {
  // Onto a new wall, past the last set, and back again.
  for (const int count : {10, static_cast<int>(Sets().size()), 3}) {
    // Names the count in a failure message, which would otherwise point only into a helper shared
    // by the three rounds.
    SCOPED_TRACE(count);
    CompleteShelves(count);
    FinishALevel();
  }
}

TEST_F(DevelopmentRunTest, ALevelCanBeFinishedWithOnlyALateSetOpenAndEverySwitchFlipped) {
  CompleteShelves(8);
  ASSERT_EQ(Sets().back()->shelfId, 1) << "enough toys for sets to be repeated";
  Press("DEV button");
  for (const auto& bound : Find<DebugScreen>()->switches) Press(bound.toggle);
  const auto rows = Scene::Current().FindAll<DebugCollectionToggle>();
  // Copied before the choice is applied, because the restart takes the rows away.
  const ModelSetType late = rows.back()->modelSet->setType;
  // Sets the toggles directly, so that exactly one is on whatever their earlier state.
  for (const auto* row : rows) row->toggle->SetOn(row == rows.back());
  Press("Apply sets button");
  AwaitHeap();
  FinishALevel();
  // With a single set open, the toy just finished has to come from it.
  EXPECT_EQ(save().items.Value.back().setType, late);
}

TEST_F(DevelopmentRunTest, APrizeWhoseSetHasNoWallStaysOutOfTheHeap) {
  const ModelSet& late = *Sets().back();
  // The prize is saved while its set is still far from open. The restart below then builds the
  // heap from a save that already contains it.
  late.SaveRewardedModel(late.modelInfos.back()->Name());
  Press(Find<RestartButton>());
  AwaitHeap();
  FinishALevel();
}

TEST_F(DevelopmentRunTest, ALevelCanBeFinishedAfterRestoringALaterSnapshot) {
  constexpr int kShelves = 12;
  CompleteShelves(kShelves);
  // Two closes are needed, one for the snapshot screen and one for the debug screen beneath it,
  // before the DEV button can be pressed again.
  for (const char* name : {"DEV", "Snapshots", "New snapshot", "Save", "close", "close"}) {
    Press(fmt::format("{} button", name));
  }
  // Drops to no progress, so the twelve shelves found at the end can only come from the snapshot.
  CompleteShelves(0);
  for (const char* name : {"DEV", "Snapshots", "Restore"}) Press(fmt::format("{} button", name));
  EXPECT_TRUE(Service<Application>().quitRequested());

  // A restore asks the game to quit; launching again stands for the player's next start.
  Launch();
  AwaitHeap();
  EXPECT_EQ(Sets()[kShelves - 1]->CountOfGettedLevelModels(), ModelSet::kToysPerSet);
  FinishALevel();
}

TEST_F(DevelopmentRunTest, ACheatUnderTheWheelsAdvertisementLeavesEggsAndOffersWorking) {
  Press(Find<ChoicePhaseScreen>()->wheelButton);
  RunFor(1.5f);
  Press(Find<EggsWheelScreen>()->boostButton);
  // The cheat must strike while the advertisement is running, otherwise the test would prove
  // nothing.
  ASSERT_TRUE(AdsWraper::IsAdsProcess());
  CompleteShelves(0);
  EXPECT_FALSE(AdsWraper::IsAdsProcess());
  // Getting from the choice to the foil screen shows that an egg can still be taken after the
  // interrupted advertisement.
  PlayUntil([] { return Situation::Now().screen == FOIL_PHASE_SCREEN; }, 20);
}

TEST_F(DevelopmentRunTest, EveryPhaseButTheFirstCanBeSkippedAtOnceOrUnderWay) {
  GameStash::Get().isAdsOff = true;
  // With 0 a phase is skipped as soon as it begins, with 1.2 after it has been running for a
  // while.
  for (const float seconds : {0.f, 1.2f}) {
    Press(Find<SkipPhaseButton>());
    // The press has no effect in the choice phase, the exception in the test's name.
    EXPECT_EQ(Situation::Now().screen, CHOICE_PHASE_SCREEN);
    PlayUntilScreen(FOIL_PHASE_SCREEN);
    while (Situation::Now().phase) {
      const double end = Time::Now() + seconds;
      PlayUntil([&] { return Time::Now() >= end; });
      // Asked again because the phase may have ended by itself during the wait, leaving nothing to
      // skip.
      if (Situation::Now().phase) Press(Find<SkipPhaseButton>());
    }
    RunFor(1);
    const LinkModel* toy = GameStash::Get().linkModel;
    // A skipped linking phase must still leave its parts attached, so each one has to hang below
    // the toy's node.
    for (const LinkPair& pair : toy->correctPairs) {
      EXPECT_TRUE(pair.linkPart->node()->IsUnder(toy->node()));
    }
    FinishALevel();
    AwaitHeap();
    RunFor(1);
    // Inactive nodes are included, so a toy that was merely hidden would be noticed.
    EXPECT_THAT(Scene::Current().FindAll<LinkModel>(Inactive::Include), testing::IsEmpty());
  }
}

TEST_F(DevelopmentRunTest, TheGameRestartsFromEveryPhase) {
  for (const TypeScreen screen :
       {CHOICE_PHASE_SCREEN, FOIL_PHASE_SCREEN, CRASH_PHASE_SCREEN, CAPSULE_PHASE_SCREEN,
        LINK_PHASE_SCREEN, STICKER_PHASE_SCREEN, AFTER_STICKER_SCREEN, LOCATION_LINK_SCREEN}) {
    PlayUntilScreen(screen);
    // A Ref turns empty when its component is destroyed, so it can be tested after the restart,
    // where a plain pointer would dangle.
    const Ref<Component> phase = Situation::Now().phase;
    const double end = Time::Now() + 0.8f;
    // Waits 0.8 seconds into the phase, so the restart interrupts something already in motion. The
    // next round starts from the choice phase again and plays on to a later screen.
    PlayUntil([&] { return Time::Now() >= end; });
    Press(Find<RestartButton>());
    AwaitHeap();
    EXPECT_FALSE(phase);
  }
  FinishALevel();
}

}  // namespace
}  // namespace eggshelf
