// A child who cannot read does only what the hand does.
#include "engine/input/pointers.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/save/game_stash.h"
#include "game/screens/phases/phase_screen.h"
#include "game/screens/tutorials/tutorial_overlays.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/sticker_model.h"
#include "game/toy/link_model.h"
#include "playtest/situation.h"
#include "support/game_test.h"

namespace eggshelf {
namespace {

// Plays by imitation: it records where the tutorial hand presses, frame by frame, and repeats that
// path with a real pointer.
class CopyingTheHandTest : public GameTest, public testing::WithParamInterface<ModelSetType> {
 protected:
  /// Where the finger is in each frame that it is down.
  using Gesture = std::vector<Vec2>;

  // The screen position of the hand's fingertip while it presses, or nothing while it is lifted or
  // hidden. The tip's last child shrinks during a press, so a scale of 0.9 counts as down and 1 as
  // up.
  static std::optional<Vec2> PressingFinger() {
    for (const auto* overlay : Scene::Current().FindAll<ITutorialScreen>()) {
      if (!overlay->hand->IsActiveInHierarchy()) continue;
      const Node* tip = overlay->hand->Find("Fingertip");
      if (tip->children().back()->localScale().x < 0.95f)
        return UIScreens::Instance().canvas->WorldToScreen(tip->position());
    }
    return {};
  }

  // Waits a limited time for a press and gives an empty gesture if none comes. Otherwise it takes
  // one point a frame until the finger lifts.
  Gesture Watch() {
    Gesture gesture;
    if (!RunUntil([] { return PressingFinger().has_value(); }, 6)) return gesture;
    for (; const auto finger = PressingFinger(); RunFrames()) gesture.push_back(*finger);
    return gesture;
  }

  void Copy(const Gesture& gesture) {
    if (gesture.empty()) return;
    Pointers& pointers = Service<Pointers>();
    pointers.Press(gesture.front());
    // One point a frame repeats the hand's own pace. The frame runs before the move, so the press
    // is first seen at the starting point.
    for (Vec2 point : gesture) {
      RunFrames();
      pointers.Move(point);
    }
    pointers.Release();
    RunFor(0.5f);
  }
};

TEST_P(CopyingTheHandTest, TakesTheToyFromItsEggToItsDiorama) {
  constexpr int kMostGestures = 45;
  frameTime = 1 / 30.f;
  Launch({.favouriteSet = GetParam()});
  PlayUntilScreen(TypeScreen::FOIL_PHASE_SCREEN);
  Gesture lastShown;
  while (Situation::Now().screen != TypeScreen::STICKER_PHASE_SCREEN) {
    const Situation step = Situation::Now();
    // Repeats the gesture until the game moves on. The limit makes a step that the hand does not
    // explain fail instead of running for ever.
    for (int count = 0; Situation::Now() == step; ++count) {
      ASSERT_LT(count, kMostGestures) << step.Name();
      Gesture gesture = Watch();
      // Some hands show themselves once only; the child goes on doing what it saw.
      if (gesture.empty()) gesture = lastShown;
      // Kept before any mirroring, so a later round starts again from what the hand really showed.
      lastShown = gesture;
      // When a stroke has long brought nothing, the child tries it the other way round.
      if (count > 6 && count % 4 < 2) {
        for (Vec2& point : gesture) point.x = 2 * gesture.front().x - point.x;
      }
      Copy(gesture);
    }
  }

  // A single copied gesture has to be enough to place a sticker.
  Copy(Watch());
  EXPECT_FALSE(GameStash::Get().linkModel->node()->Get<StickerModel>()->stickers.empty());

  PlayUntilScreen(TypeScreen::LOCATION_LINK_SCREEN);
  Copy(Watch());
  RunFor(1);
  EXPECT_TRUE(
      Robot::CanTap(UIScreens::Instance().GetElement<LocationPhaseScreen>()->nextButton->node()));
}

using enum ModelSetType;
// Each set is a test of its own, named after the set.
INSTANTIATE_TEST_SUITE_P(Sets, CopyingTheHandTest,
                         testing::Values(Heroes, Halloween, Birthday, Bandits, Ghosts, Dragons),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace eggshelf
