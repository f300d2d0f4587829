/*
 * Holds a finger on a wrapped egg and watches the wrapper's animation time, which grows while the
 * finger is down. Let go early it runs back to the start; let go late it finishes by itself. The
 * helpers leave the finger where the test wants it, so each press needs its own release before the
 * next wrapper is played.
 */
#include "game/phases/foil/hold_foil_phase.h"

#include "content/stage/stage.h"
#include "engine/physics/rigid_body.h"
#include "game/phases/foil/pokeball.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

class HoldFoilPhaseTest : public FoilTest {
 protected:
  // Leaves the finger down. A failed ASSERT here leaves just this helper, so the test that called
  // it carries on.
  void HoldUntil(float opening) {
    pointers().Press(kScreenSize / 2.f);
    ASSERT_TRUE(RunUntil([&] { return phase->pokeball->CurrentAnimationTime() >= opening; }));
  }
  void LetGo() {
    pointers().Release();
    RunFrames();
  }

  // Has to be set before HoldUntil, which reads the animation through it.
  HoldFoilPhase* phase = nullptr;
};

TEST_F(HoldFoilPhaseTest, ItClosesAgainWhenLetGoTooSoonAndOpensByItselfAfterwards) {
  phase = Play<PacketFoilPhase>(ModelSetType::Blocks);
  // At 0.85 the wrapper can still close: it has to run back to 0 and show the hint again.
  HoldUntil(0.85f);
  EXPECT_TRUE(IsPulsing());
  LetGo();
  EXPECT_FALSE(IsPulsing());
  RunFor(3.5f);
  EXPECT_EQ(phase->pokeball->CurrentAnimationTime(), 0);
  EXPECT_TRUE(phase->hint.isTutorialActive());

  // At 0.9 it is past the turning point, so a new press must neither bring back the vibration nor
  // add a second completion.
  HoldUntil(0.9f);
  LetGo();
  pointers().Press(kScreenSize / 2.f);
  RunFrames();
  EXPECT_FALSE(IsPulsing());
  LetGo();
  RunFor(5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(phase->hint.isTutorialActive());
}

TEST_F(HoldFoilPhaseTest, EveryWrapperLeavesTheEggWhereTheNextStepBegins) {
  for (const ModelSetType set :
       {ModelSetType::Blocks, ModelSetType::Hipsters, ModelSetType::Monsters}) {
    SCOPED_TRACE(ToString(set));
    StashEgg();
    phase = Play<HoldFoilPhase>(set);
    HoldUntil(1);
    // Taking the count and zeroing it in one step makes each wrapper prove a completion of its
    // own.
    ASSERT_TRUE(RunUntil([&] { return std::exchange(completions, 0) > 0; }, 0.55f));
    const Node* place = phase->egg.chocolateEggPlace;
    EXPECT_THAT(place->position(), IsNear(stage::kEggCenter, 0.01f));
    EXPECT_THAT(place->forward(), IsNear(kForward, 0.01f));
    EXPECT_THAT(place->scale(), IsNear(kOne, 0.01f));
    // The place is hidden by now, but its pose still counts, because the next step starts from it.
    EXPECT_FALSE(place->IsActiveInHierarchy());
    LetGo();
  }
}

TEST_F(HoldFoilPhaseTest, TheBlocksComeLooseOneInEachFrameAndFlyApart) {
  phase = Play<RobloxFoilPhase>(ModelSetType::Monsters);
  const auto blocks = phase->pokeball->node()->Find("stack")->GetAllInChildren<RigidBody>();
  // Counts the blocks that physics has taken over.
  const auto loose = [&] { return std::ranges::count(blocks, false, &RigidBody::isKinematic); };
  HoldUntil(0.9f);
  EXPECT_EQ(loose(), 1);
  // One block was loose already, so four more frames make five.
  RunFrames(4);
  EXPECT_EQ(loose(), 5);
  RunFor(1);
  for (const RigidBody* block : blocks)
    EXPECT_GT(glm::distance(block->node()->position(), stage::kEggCenter), 1.3f);
}

}  // namespace
}  // namespace eggshelf
