/*
 * Lays out the parts of a toy and drags them onto the ghosts that mark where they belong. A part
 * passes through two states: in aim once it has snapped to its ghost, and connected once the part
 * that carries it is in place too. The fixture turns parts and ghosts into screen points, so the
 * tests move a finger as a player would. The phase completes some time after the last part is
 * placed, and a skip must leave the same whole toy.
 */
#include "game/phases/link/link_phase.h"

#include <ranges>

#include "content/catalogue/catalogue_parts.h"
#include "engine/render/mesh_renderer.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/link/part_linker.h"
#include "game/screens/controls/action_buttons.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/toy/level_toy.h"
#include "game/toy/link_model.h"
#include "support/phase_test.h"

namespace eggshelf {
namespace {

class LinkPhaseTest : public PhaseTest {
 protected:
  // May be called again for another toy once the earlier phase has been cleared. The parts fly to
  // their places first, and the wait lets them land.
  void LayOut() {
    phase = Start<LinkPhase>(LinkPhaseTemplate());
    toy = phase->linkModel;
    RunFor(1.1f);
  }

  LinkModelPartProjection* GhostOf(const LinkModelPart* part) const {
    return toy->GetModelPartPair(part)->correctProjection;
  }
  // Where the finger must be for the part to lie on its ghost: a held part is shifted from the
  // finger by the grip offset, so the offset is taken off again.
  Vec2 HomeOf(const LinkModelPart* part) const {
    return OnScreen(GhostOf(part)->node()->position() - phase->partLinker->gripOffset);
  }
  void Place(const LinkModelPart* part) { Drag(At(part), HomeOf(part), 20); }
  bool IsHintShown() const {
    return Element<TutorialsScreen>()
        ->GetTutorialScreen<LinkTutorialScreen>()
        ->IsActiveAndEnabled();
  }

  Ref<LinkPhase> phase;
  Ref<LinkModel> toy;
};

TEST_F(LinkPhaseTest, WithoutACapsuleItMakesAndStashesTheLevelsToy) {
  GameStash& stash = GameStash::Get();
  // Starts from the last toy of the set, so that the switch to the first one of the level can be
  // seen.
  stash.currentModelInfo = stash.set->modelInfos.back();
  LayOut();
  EXPECT_EQ(stash.linkModel, toy);
  EXPECT_EQ(stash.currentModelInfo, stash.set->levelModelInfos.front());
  EXPECT_EQ(toy->node()->name, stash.currentModelInfo->Name());
}

TEST_F(LinkPhaseTest, EveryToyLiesApartOnTheScreenAndCanBePutTogetherFromItsLastPart) {
  // Coarse steps keep this loop over the whole catalogue affordable: the 1.1 seconds of LayOut
  // take 22 frames.
  frameTime = 0.05f;
  for (const auto& set : Service<Catalogue>().BuildModelSetData().modelSetList) {
    for (const auto& info : set->modelInfos) {
      SCOPED_TRACE(info->Name());
      AssetLoadUtility::PreloadAssetAsync(info->modelTemplate);
      MakeLevelToy(info);
      LayOut();
      std::vector<Bounds> boxes;
      for (const auto& part : toy->useableParts) {
        // The box spans the projected vertices with depth set to 0, so two boxes intersect when
        // the parts' rectangles overlap on the screen, however far apart they lie in depth.
        Bounds box;
        for (const Vec3& vertex : part->renderer()->sharedMesh->positions) {
          box.Include(Vec3(OnScreen(part->node()->TransformPoint(vertex)), 0));
        }
        EXPECT_TRUE(Bounds({0, 0, 0}, {kScreenSize, 0}).Contains(box.min));
        EXPECT_LT(box.max.x, kScreenSize.x);
        for (const Bounds& other : boxes) EXPECT_FALSE(box.Intersects(other)) << part->Path();
        boxes.push_back(box);
      }
      // Going backwards, parts can come before the ones that carry them and have to wait in aim.
      for (const auto& part : toy->useableParts | std::views::reverse)
        Drag(At(part), HomeOf(part), 4);
      RunFor(0.6f);
      for (const auto& part : toy->useableParts) EXPECT_TRUE(part->IsConnected()) << part->Path();
      phase->Clear();
      // The toy outlives its phase, so it is removed separately, and a frame passes before the
      // next one is made.
      Destroy(toy->node());
      RunFrames();
    }
  }
}

TEST_F(LinkPhaseTest, APartSnapsNearItsGhostCanBePulledOffAgainAndGoesBackWhenDropped) {
  LayOut();
  LinkModelPart* body = toy->useableParts.front();
  const Vec3 spot = body->node()->position();
  EXPECT_TRUE(IsHintShown());

  pointers().Press(At(body));
  // About 134 units from home is still near enough to snap, while 400 units, tried next, pulls the
  // part off again.
  MoveFinger(HomeOf(body) + Vec2(120, 60));
  EXPECT_TRUE(body->IsInAim());
  EXPECT_TRUE(GhostOf(body)->IsHided());
  EXPECT_FALSE(IsHintShown());

  MoveFinger(HomeOf(body) + Vec2(400, 0));
  EXPECT_FALSE(body->IsInAim());
  EXPECT_FALSE(GhostOf(body)->IsHided());
  // A part has its full size in the hand and its small one while it lies waiting; the end of this
  // test checks the way back.
  EXPECT_NEAR(body->node()->localScale().x, body->maxScale, 1e-3f);

  pointers().Release();
  RunFor(0.4f);
  EXPECT_THAT(body->node()->position(), IsNear(spot));
  EXPECT_NEAR(body->node()->localScale().x, body->minScale, 1e-3f);
  // The part is back after 0.4 seconds, but the hint waits for a longer idle time.
  EXPECT_FALSE(IsHintShown());
  RunFor(3);
  EXPECT_TRUE(IsHintShown());
}

TEST_F(LinkPhaseTest, PartsWaitInAimForTheirCarrierAndThenCompleteThePhaseOnce) {
  LayOut();
  LinkModelPart* body = toy->useableParts.front();
  LinkModelPart* head = body->sockets.front().modelPart;
  // The head is placed before the body whose socket holds it, so it can be in aim but not yet
  // connected.
  Place(head);
  RunFor(0.3f);
  EXPECT_TRUE(head->IsInAim());
  EXPECT_FALSE(head->IsConnected());

  Drag(At(head), {100, 900});
  EXPECT_TRUE(head->IsInAim()) << "a part in aim cannot be taken out";

  for (const auto& part : toy->useableParts | std::views::reverse) {
    // The head is left out because it is home already and cannot be dragged again.
    if (part != head) Place(part);
  }
  EXPECT_THAT(toy->installedParts, testing::Contains(body));
  // After 2.4 seconds the ending is still playing; by 6.4 it must have completed, and just once.
  RunFor(2.4f);
  EXPECT_EQ(completions, 0);
  RunFor(4);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(IsHintShown());
  for (const auto& [part, ghost] : toy->correctPairs) {
    EXPECT_THAT(part->node()->position(), IsNear(ghost->node()->position()));
    EXPECT_THAT(part->node()->localScale(), IsNear(kOne));
    EXPECT_TRUE(ghost->IsHided());
  }
}

TEST_F(LinkPhaseTest, ASkipWhileThePartsFlyLeavesAWholeToy) {
  phase = Start<LinkPhase>(LinkPhaseTemplate());
  toy = phase->linkModel;
  // LayOut waits 1.1 seconds for the parts, so at 0.3 they are still in the air.
  RunFor(0.3f);
  SkipPhaseButton::OnClick();
  phase->End();
  RunFor(1);
  EXPECT_FALSE(IsHintShown());
  phase->Clear();
  RunFrames();
  // The toy is checked after Clear, since it goes on into later phases and has to be whole without
  // a single part placed by hand.
  for (const auto& [part, ghost] : toy->correctPairs) {
    EXPECT_THAT(part->node()->position(), IsNear(ghost->node()->position()));
    EXPECT_THAT(part->node()->localScale(), IsNear(kOne));
  }
}

}  // namespace
}  // namespace eggshelf
