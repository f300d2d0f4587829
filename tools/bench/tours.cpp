/*
 * Plays set stretches of the game offscreen, with the robot as the player. The egg and level tours
 * launch on a fresh copy of the save, skip or record until a given screen shows, and leave their
 * costs in the caller's Recorder. The start-up tour runs on the folder itself and measures
 * nothing, as the parent process holds the clock.
 */
#include "bench/tours.h"

#include <chrono>
#include <thread>

#include "bench/late_game.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/error.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "game/save/player_data.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "playtest/moves/elements.h"

namespace eggshelf {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kWallsToPage = 5;
constexpr int kToysLeftToWin = 40;
constexpr int kMostLevels = 8;
constexpr float kPagingSeconds = 2.2f;

bool IsPlaying() { return Situation::Now().phase; }

std::function<bool()> Shows(TypeScreen screen) {
  // Captures the screen by value, as the condition outlives this call.
  return [screen] { return Situation::Now().screen == screen; };
}

/// Plays on a copy of the save. The set's eggs come back into the heap, though its toys are all
/// owned.
Player* LaunchFor(const FilePath& save, const RobotPlan& plan) {
  // Made anew for each tour, so that none sees what an earlier one changed. It lies beside the
  // save.
  const FilePath folder = save.string() + "-played";
  std::filesystem::remove_all(folder);
  std::filesystem::copy(save, folder, std::filesystem::copy_options::recursive);
  Service<Graphics>().OpenOffscreen(kWidth, kHeight);
  Player* player = LaunchOn(folder, plan);
  for (PlayerData::SavedModelSet& record : PlayerData::Instance().savedModelSets.Value) {
    if (record.setType == plan.favouriteSet) record.modelId = 0;
  }
  Recorder::SkipUntil(IsPlaying);
  Service<Graphics>().Render();  // As the loading screen would have been.
  // The robot is set going only now, once the first phase is there and a frame has been drawn.
  player->Play();
  return player;
}

/// The wall just played on can be the last one, of sets that come round again, and then the tour
/// goes back along the full walls.
Sequence Paging(Robot& robot) {
  co_await Seconds(kPagingSeconds);
  const ShelvesTransitWidget& arrows = *Element<ShelvesTransitWidget>();
  // The direction is chosen once, so that the tour does not turn back halfway and show the same
  // walls again.
  Button* arrow = arrows.rightButton->interactable ? arrows.rightButton : arrows.leftButton;
  for (int wall = 0; wall < kWallsToPage; ++wall) {
    if (!arrow->interactable) throw Error("the wall tour came to the end of the walls");
    co_await robot.TapElement(arrow->node());
    co_await Seconds(kPagingSeconds);
  }
}

}  // namespace

void TourStartUp(const FilePath& folder) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::microseconds kFrame{16'667};
  World& world = World::Current();
  Service<Graphics>().OpenOffscreen(kWidth, kHeight);
  // The loop below therefore calls no Render of its own, only Finish.
  Service<Graphics>().drawsEveryFrame = true;
  Service<AssetLoader>().isRepeatable = false;
  LaunchOn(folder);
  // Set one frame back, so that the first frame starts without a wait and still has a sensible
  // length.
  for (auto last = Clock::now() - kFrame; !IsPlaying();) {
    std::this_thread::sleep_until(last + kFrame);
    const auto now = Clock::now();
    // Passes on the time that really went by: after a frame of 50 ms the game moves on by 50 ms,
    // not by 16.7.
    world.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    Service<Graphics>().Finish();
  }
}

void TourEgg(const FilePath& folder, ModelSetType set, Recorder& recorder) {
  const World world;
  LaunchFor(folder, {.favouriteSet = set});
  // The way from the heap to the foil is skipped; recording starts with the foil.
  Recorder::SkipUntil(Shows(TypeScreen::FOIL_PHASE_SCREEN));
  recorder.RecordUntil(Shows(TypeScreen::LINK_PHASE_SCREEN));
}

void TourLevel(const FilePath& folder, Recorder& recorder) {
  const World world;
  Player* player = LaunchFor(folder, {.favouriteSet = ModelSetType::Heroes, .extras = true});
  recorder.RecordUntil(Shows(TypeScreen::SHELVES_SCREEN));
  // Keeps the robot's own play from tapping while Paging uses the same robot.
  player->Pause();
  const SequenceHandle paging = player->StartSequence(Paging(player->robot()));
  recorder.RecordUntil([&] { return paging.IsDone(); });
  player->Play();

  // The wheel is not offered to one who has every prize.
  auto& toys = PlayerData::Instance().items.Value;
  // Takes the first 40 toys from the collection, so that there are prizes left to win.
  toys.erase(toys.begin(), toys.begin() + kToysLeftToWin);
  // A reference, so that the loop sees the counts change as the robot plays.
  const RobotTally& tally = player->robot().tally;
  const auto isChoosing = Shows(TypeScreen::CHOICE_PHASE_SCREEN);
  // Goes on until there has been at least one spin and one fight, for at most 8 levels. Each round
  // records only from the choice to the next foil.
  for (int level = 0; tally.spins == 0 || tally.fights == 0; ++level) {
    if (level == kMostLevels) throw Error("the robot came to no wheel or no fight");
    Recorder::SkipUntil(isChoosing);
    recorder.RecordUntil(Shows(TypeScreen::FOIL_PHASE_SCREEN));
  }
}

}  // namespace eggshelf
