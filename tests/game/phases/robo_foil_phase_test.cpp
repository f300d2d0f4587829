/*
 * Plays two robot phases in which repeated taps open a ball and the egg is then handed over at the
 * stage's centre. One loosens physical plates tap by tap, the other moves an animation forward in
 * steps. Both tests tap faster than the ball can react, to show that hasty taps neither skip ahead
 * nor end the phase early.
 */
#include "game/phases/foil/robo_foil_phase.h"
#include "content/stage/stage.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/animator.h"
#include "game/phases/foil/roboball.h"
#include "game/phases/foil/roboball_animation.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

using TapBallTest = FoilTest;

constexpr Vec2 kFace{540, 1100}, kBesideTheBall{40, 1500};

// The egg must end at the stage's centre, unscaled and unrotated, whatever the animation did to it
// on the way.
void ExpectHandedOver(const Node* egg) {
  EXPECT_THAT(egg->position(), IsNear(stage::kEggCenter));
  EXPECT_THAT(egg->scale(), IsNear(kOne));
  EXPECT_LT(Angle(egg->rotation(), kNoRotation), 0.1f);
}

TEST_F(TapBallTest, EveryTapCostsTheRobotAPlateUnlessItKicksALooseOne) {
  StashEgg();
  const auto* phase = Play<RoboFoilPhase>(ModelSetType::Robots);
  const Roboball& ball = *phase->roboball;
  // A plate counts as loose once its rigid body is no longer among the kinematic ones.
  const auto loose = [&] { return ball.partRgs.size() - ball.KinematicRgParts().size(); };
  Tap(kFace);
  EXPECT_EQ(loose(), 0u);
  RunFor(1.1f);
  Tap(kFace);
  Tap(kFace);
  EXPECT_EQ(loose(), 1u);

  while (loose() < ball.partRgs.size()) {
    RunFor(1.5f);
    const size_t before = loose();
    // Tapping beside the ball avoids hitting a plate that is already loose, so each round frees
    // exactly one.
    Tap(kBesideTheBall);
    ASSERT_EQ(loose(), before + 1);
  }
  Tap(kFace);
  RunFor(0.85f);
  EXPECT_EQ(completions, 0);
  RunFor(0.2f);
  EXPECT_EQ(completions, 1);
  ExpectHandedOver(phase->chocolateEgg);
}

TEST_F(TapBallTest, TheCrabGoesOnFromWhereItIsAndLeavesOnlyWhenWideOpen) {
  auto* phase = Play<RoboAnimationFoilPhase>(ModelSetType::Similar);
  // The first number of a step is the animation time it leads to, so two taps end at 0.6.
  phase->animationSteps = {{0, 0}, {0.3f, 0.2f}, {0.6f, 0.2f}, {1, 0.3f}};
  const RoboballAnimation& ball = *phase->roboball;
  RunFor(1);
  Tap(kFace);
  Tap(kBesideTheBall);
  // The second tap arrives before 0.3 is reached, and the animation must carry on without a jump.
  EXPECT_LT(ball.CurrentAnimationTime(), 0.3f);
  RunFor(0.3f);
  EXPECT_NEAR(ball.CurrentAnimationTime(), 0.6f, 1e-5f);

  // One step is left, so two of these taps are surplus and must not bring on "hide" before "open"
  // has played.
  for (int i = 0; i < 3; ++i) Tap(kFace);
  EXPECT_EQ(ball.animator->CurrentState().name, "open");
  RunFor(0.3f);
  EXPECT_EQ(ball.animator->CurrentState().name, "hide");
  RunFor(0.7f);
  EXPECT_EQ(completions, 1);
  ExpectHandedOver(phase->egg.chocolateEggPlace);
}

}  // namespace
}  // namespace eggshelf
