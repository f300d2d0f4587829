/*
 * Puts real toys from the preloaded assets through being killed, dissolved and highlighted, and
 * checks that each effect runs to its end and stays on the toy or part it was meant for.
 */
#include "game/toy/link_model.h"

#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "engine/render/mesh_renderer.h"
#include "game/loading/asset_load_utility.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

class LinkModelTest : public WorldTest {
 protected:
  static LinkModel* MakeToy() {
    const SetLook& set = ChosenSetLook();
    const auto source = ToyTemplate(set, set.toys.front());
    // Each call makes a new instance of the same asset, so two toys in a test show whether an
    // effect leaks through something they share.
    return Instantiate(*AssetLoadUtility::GetPreloadedAsset(source))->Get<LinkModel>();
  }
};

TEST_F(LinkModelTest, AKilledToyBurstsFallsAndVanishesHoweverOftenItIsHit) {
  LinkModel* toy = MakeToy();
  toy->GroupAsCompleted(true);
  const Node* body = toy->useableParts.front()->node();
  toy->Kill(550, 50, 0.5f * kLeft);
  RunFor(0.1f);
  // Ten times as strong and from the other side. If it counted, the body would be driven left
  // instead of ending beyond x 2.
  toy->Kill(5500, 50, 0.5f * kRight);
  RunFor(0.8f);
  EXPECT_GT(body->position().x, 2);
  EXPECT_LT(body->position().y, 0);
  RunFor(0.2f);
  EXPECT_TRUE(toy->IsKilled());
  // At 1.1 s after the first hit the parts are switched off, not merely out of sight.
  for (const auto& part : toy->useableParts) EXPECT_FALSE(part->node()->IsActiveSelf());
}

TEST_F(LinkModelTest, DissolvingOneToyLeavesOthersWhole) {
  LinkModel* dissolved = MakeToy();
  LinkModel* other = MakeToy();
  dissolved->Dissolve(0.33f);
  RunFor(0.5f);
  EXPECT_EQ(dissolved->useableParts.back()->renderer()->sharedMaterial()->GetFloat("_Level"), 1);
  // Both toys come from one asset; a dissolve written to a shared material would show here as 1.
  EXPECT_EQ(other->useableParts.back()->renderer()->sharedMaterial()->GetFloat("_Level"), 0);
}

TEST_F(LinkModelTest, AGhostPulsesAloneAndAlwaysGetsItsLookBack) {
  LinkModel* toy = MakeToy();
  LinkModelPartProjection* ghost = toy->useablePartProjections.front();
  const auto colorOf = [](const Component* thing) {
    return Vec3(thing->node()->Get<MeshRenderer>()->sharedMaterial()->color());
  };
  const auto isPlain = IsNear(toy->projectionQKMaterial->color());
  // Both ways of ending a highlight must restore the colour. The second round also shows that a
  // ghost can be highlighted again.
  for (const auto stop : {&LinkModelPartProjection::UnHightlight, &LinkModelPartProjection::Hide}) {
    ghost->Highlight();
    RunFor(ghost->highlightDuration);
    EXPECT_THAT(colorOf(ghost), IsNear(toy->highlightProjectionQKMaterial->color(), 0.05f));
    // Another ghost of the same toy keeps its plain colour while this one is at its brightest.
    EXPECT_THAT(colorOf(toy->useablePartProjections.back()), isPlain);
    (ghost->*stop)();
    RunFor(0.2f);
    EXPECT_THAT(colorOf(ghost), isPlain);
  }
}

}  // namespace
}  // namespace eggshelf
