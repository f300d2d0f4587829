/*
 * Plays the sticker phase inside the launched game: a robot finger carries pictures from a tray
 * onto a toy, and the tests look at the saved stickers, the tray and the logged messages. Arrive
 * has to follow Launch, since it looks up the phase, the tray and the button that the other
 * helpers use. Beyond the dragging itself, the tests cover restoring stickers after a restart,
 * dropping leftovers, the sticker behind an advertisement, the scrolling tray and interstitials.
 */
#include "game/phases/sticker/sticker_phase.h"

#include "content/stickers/sticker_templates.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/phases/phase_screen.h"
#include "game/screens/stickers/sticker_container_widget.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/mesh_decal.h"
#include "game/stickers/saved_stickers.h"
#include "game/stickers/sticker.h"
#include "game/stickers/sticker_model.h"
#include "kit/ads/house_card.h"
#include "kit/qk_manager.h"
#include "kit/quor_kit.h"
#include "support/game_test.h"

namespace eggshelf {
namespace {

using testing::Contains;
using testing::StartsWith;

class StickerPhaseTest : public GameTest {
 protected:
  // This tile refuses to stick until its advertisement has been watched.
  static constexpr int kEpicTile = 5;
  static constexpr Vec2 kBesideToy{60, 1350};

  // Call it again after each Launch, so that the references point into the new run. Settings that
  // shape the tray must be in place before it.
  void Arrive() {
    phase = PlayUntilPhase<StickerPhase>();
    tray = UIScreens::Instance().GetElement<StickerContainerWidget>();
    nextButton = UIScreens::Instance().GetElement<StickerPhaseScreen>()->nextButton->node();
    RunFor(0.7f);
  }
  UISticker* Tile(int number) const { return tray->ActiveUIStickers().at(number); }
  UIStickerImage* Picture(int number) const { return Tile(number)->stickerImage; }
  /// Where the finger holds a picture over the toy's first part.
  Vec2 OverToy() const {
    // While dragged, a picture sits at an offset from the finger. The offset is in canvas units,
    // so it is turned into pixels and subtracted to find where the finger must be.
    const Node* part = phase->stickerModel()->colliders.at(0)->node();
    return Robot::ScreenPoint(part->position()) -
           Vec2(Picture(0)->dragOffset) / Canvas::kUnitsPerPixel;
  }
  // Leaves the finger down, so a test can keep sliding before it lets go. Stick is the version
  // that releases.
  void Carry(int tile, Vec2 to) {
    Do(robot().Press(Picture(tile)->ScreenPosition()));
    Do(robot().Slide(to, 0.6f));
  }
  void Stick(int tile) {
    Carry(tile, OverToy());
    Do(robot().Release());
    RunFor(0.3f);
  }
  // Returns a reference into the live player data, so the tests can edit the save in place.
  static SavedStickers& Saved() { return PlayerData::Instance().savedStickers.Value; }

  Ref<StickerPhase> phase;
  Ref<StickerContainerWidget> tray;
  Ref<Node> nextButton;
};

TEST_F(StickerPhaseTest, AStickerIsSavedWithItsMeshAndLiesInTheSamePlaceAfterAKill) {
  Launch();
  Arrive();
  EXPECT_FALSE(Robot::CanTap(nextButton));
  Stick(0);
  Stick(1);
  EXPECT_TRUE(Robot::CanTap(nextButton));
  const StickerModel* toy = phase->stickerModel();
  const MeshDecal* decal = toy->stickers.at(1)->decalMesh;
  // Takes the decal's bounds from its own space through world space into that of the toy's body.
  // This makes them comparable with stickers rebuilt under a fresh node, wherever the toy stood.
  const Bounds stuck = decal->mesh()->bounds.Transformed(
      glm::inverse(toy->ProjectionBody()->matrix()) * decal->node()->matrix());
  ASSERT_FALSE(stuck.IsEmpty());

  // Launching again without finishing the level plays the part of a killed app: only what was
  // saved is left.
  Launch();
  RunFor(0.5f);
  // Read before Arrive, because entering the phase again drops the unfinished level's stickers.
  ASSERT_EQ(Saved().size(), 2u);
  EXPECT_EQ(Saved()[1].stickerMeshIndex, 1);
  const auto nodes = RecreateStickers(CreateNode("Body"), BakedStickerTemplate(), Saved());
  RunFrames(2);
  const Bounds again = nodes.at(1)->GetInChildren<MeshRenderer>()->bounds();
  EXPECT_THAT(again.min, IsNear(stuck.min, 0.005f));
  EXPECT_THAT(again.max, IsNear(stuck.max, 0.005f));

  // A sticker whose picture is gone does not take the others with it.
  Saved()[0].stickerName = "retired";
  // The light version puts the stickers into one small mesh. With the first picture unknown, its
  // centre must lie near the second sticker alone.
  const auto* light = RecreateLightStickers(CreateNode("Body"), Saved())->Get<MeshRenderer>();
  EXPECT_LE(light->sharedMesh->TriangleCount(), 32u);
  EXPECT_THAT(light->bounds().Center(), IsNear(stuck.Center(), 0.15f));

  Arrive();
  EXPECT_TRUE(Saved().empty()) << "the unfinished level's stickers are dropped";
}

TEST_F(StickerPhaseTest, AnOwnedToyLosesOnlyTheLeftoversOfItsSecondCopy) {
  PlayerData::Instance().items.Value = {{"owl", false, ModelSetType::Heroes, 0}};
  const saved::SavedSticker kept{.modelName = "owl", .stickerName = "a", .sdfTextureName = ""};
  // Three records of one toy: the owned copy's sticker, a duplicate's on the same shelf, and a
  // duplicate's on shelf 1. Only the second matches both the duplicate flag and the shelf being
  // cleared.
  saved::SavedSticker leftover = kept, onOtherShelf = kept;
  leftover.isDuplicate = onOtherShelf.isDuplicate = true;
  onOtherShelf.shelfId = 1;
  Saved() = {kept, leftover, onOtherShelf};
  DropLeftoverStickers("owl", 0);
  EXPECT_EQ(Saved(), (SavedStickers{kept, onOtherShelf}));
}

TEST_F(StickerPhaseTest, APictureThatIsNotLetGoOverTheToyGoesBackToItsSlot) {
  Launch();
  Arrive();
  const Vec2 slot = Picture(0)->ScreenPosition();
  Carry(0, OverToy());
  RunFor(0.2f);
  // Over the toy the tray picture turns fully transparent, and it reappears once the finger leaves
  // the toy.
  EXPECT_EQ(Picture(0)->image->color.a, 0);
  Do(robot().Slide(kBesideToy, 0.3f));
  RunFor(0.2f);
  EXPECT_EQ(Picture(0)->image->color.a, 1);
  Do(robot().Release());
  RunFor(0.4f);

  // Brought back to the tray, it no longer follows the finger.
  Carry(0, OverToy());
  Do(robot().Slide({540, 150}, 0.3f));
  Do(robot().Slide(OverToy(), 0.3f));
  Do(robot().Release());
  RunFor(0.4f);
  // Back within one pixel of its slot, with nothing saved and no progress counted.
  EXPECT_NEAR(glm::distance(Picture(0)->ScreenPosition(), slot), 0, 1);
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(tray->CompletePercent(), 0);
}

TEST_F(StickerPhaseTest, TheGlitterStickerNeedsItsAdvertisementAndTheLastStickerEndsThePhase) {
  Launch();
  Arrive();
  // Tries six tiles, 0 to 5, but five are saved: the last is still locked.
  for (int tile = 0; tile <= kEpicTile; ++tile) Stick(tile);
  EXPECT_EQ(Saved().size(), 5u);
  EXPECT_FALSE(phase->IsCompleted());

  Do(robot().TapElement(Tile(kEpicTile)->adsMediator->takeOffer->node()));
  // Leaves time for the advertisement to finish and grant the sticker.
  RunFor(5);
  Stick(kEpicTile);
  EXPECT_TRUE(phase->IsCompleted());
  EXPECT_EQ(GameStash::Get().stickersUsed, 6);
  EXPECT_NE(Saved().back().sdfTextureName, "");
  // Exactly one message starts with "Reward ", and the next check shows that it reports success.
  EXPECT_THAT(messages, Contains(StartsWith("Reward ")).Times(1));
  EXPECT_THAT(messages, Contains(StartsWith("Reward success: ")));
}

TEST_F(StickerPhaseTest, TheScrollingTrayTellsASwipeFromAGrip) {
  Launch();
  // Set between Launch and Arrive, so the phase finds it when the tray is filled.
  QuorKit::gameConfig().scrollStickers = 1;
  Arrive();
  EXPECT_GE(tray->ActiveUIStickers().size(), 24u);
  const Vec2 slot = Picture(2)->ScreenPosition();
  // A quick sideways movement scrolls the tray instead of picking up the sticker under the finger.
  Do(robot().Drag(slot, slot - Vec2(700, 0), 0.4f));
  RunFor(2);
  EXPECT_LT(tray->stickerContainerB->anchoredPosition().x, -600);

  // The swipe pushed the first pictures off to the left, so look for one at least 200 pixels in.
  int inView = 0;
  while (Picture(inView)->ScreenPosition().x < 200) ++inView;
  const float scrolled = tray->stickerContainerB->anchoredPosition().x;
  Do(robot().Press(Picture(inView)->ScreenPosition()));
  // Resting on the picture before moving is what makes this a grip, so the tray must stay where it
  // was.
  RunFor(0.25f);
  Do(robot().Slide(OverToy(), 0.5f));
  Do(robot().Release());
  RunFor(0.5f);
  EXPECT_TRUE(Tile(inView)->IsUsed());
  EXPECT_NEAR(tray->stickerContainerB->anchoredPosition().x, scrolled, 20);

  // Leaving with stickers still unused completes the phase and logs a single failed reward.
  Do(robot().TapElement(nextButton));
  EXPECT_TRUE(phase->IsCompleted());
  EXPECT_THAT(messages, Contains(StartsWith("Reward fail: ")).Times(1));
}

TEST_F(StickerPhaseTest, ALevelGoesOnAfterTheInterstitialsOfTheChoiceAndOfTheStickers) {
  Launch();
  QKManager::Instance().config.interstitialAvailable = true;
  QuorKitGameConfig& config = QuorKit::gameConfig();
  config.interAfterChooseEgg = config.levelInterAfterChooseEgg = 1;
  config.interAfterStickerPhase = config.levelInterAfterStickerPhase = 1;
  for (const TypeScreen waiting :
       {TypeScreen::CHOICE_PHASE_SCREEN, TypeScreen::STICKER_PHASE_SCREEN}) {
    // Looks the card up afresh on each call, since each interstitial brings its own.
    const auto card = [] { return Scene::Current().Find<HouseCard>(); };
    PlayUntil(card);
    // Half a second before the card runs out the game must still be on the waiting screen. One
    // second later it must have moved on.
    RunFor(card()->duration - 0.5f);
    EXPECT_EQ(Situation::Now().screen, waiting);
    RunFor(1);
    EXPECT_NE(Situation::Now().screen, waiting);
  }
}

}  // namespace
}  // namespace eggshelf
