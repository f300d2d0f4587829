/*
 * Drives the hammer, the voxel hammer and the hoover against rows of egg parts and checks which
 * parts are left. The fixture puts the main camera 20 units back and MakeTool sets a tool 2 units
 * before the row, so the tool's x decides which part it faces. A test either sets IsHolding and
 * moves the node itself, or sends a screen point through MoveTo as a finger would. It then lets
 * time run and reads the row from Standing(), where '#' is a part still in place and '.' one that
 * is gone.
 */
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "game/camera/eye.h"
#include "game/egg/chocolate_egg_hoover.h"
#include "game/tools/hammer.h"
#include "game/tools/hoover.h"
#include "game/tools/voxel_hammer.h"
#include "support/shell_test.h"

namespace eggshelf {
namespace {

class FingerToolTest : public ShellTest {
 protected:
  FingerToolTest() {
    Node* eye = CreateNode("eye");
    eye->SetPosition(20.f * kBack);
    eye->Add<Camera>()->isMain = true;
    eye->Add<Eye>();
  }

  /// Two units before the middle of the row, pointing straight at it.
  template <class Tool>
  Tool* MakeTool() {
    return phase->AddChild("tool", 2.f * kBack)->Add<Tool>([&](Tool& tool) {
      tool.targetLook = phase->AddChild("target", 1000.f * kForward);
      tool.moveablePart = tool.body = tool.node()->AddChild("body");
      tool.minYBorder = -2;
      tool.maxYBorder = 2;
      auto* animator =
          tool.body->template Add<Animator>([](Animator& made) { made.states = {{}}; });
      // The branch not taken is discarded at compile time, so a tool type needs only the fields
      // named in its own branch.
      if constexpr (std::is_same_v<Tool, Hoover>) {
        tool.hooverAnimator = animator;
        tool.hooverFx = Effect();
        tool.eatPoint = tool.node();
      } else {
        tool.hammerAnimator = animator;
        tool.aimFx = Effect();
        tool.hitFx = Effect();
      }
    });
  }

  ParticleSystem* Effect() {
    return phase->AddChild("effect")->Add<ParticleSystem>([](ParticleSystem& effect) {
      effect.playsOnEnable = false;
      // One particle for each play, living far longer than a test runs, so particleCount() tells
      // how often the effect was played.
      effect.bursts = {{0, 1}};
      effect.lifetime = 99;
    });
  }

  static void TapAt(FingerTool* tool, Vec3 point) {
    // MoveTo works in screen coordinates, so the world point is projected through the main camera
    // first.
    tool->MoveTo(Vec2(Camera::Main()->WorldToScreenPoint(point)), kZero);
  }
};

TEST_F(FingerToolTest, ADragMovesItByAShareOfTheStepAndNeverOutOfItsBox) {
  auto* hammer = MakeTool<Hammer>();
  RunFrames();
  hammer->UpdatePosition({100, 0});
  EXPECT_THAT(hammer->node()->position(), IsNear({1 / 60.f, 0, -2}, 1e-5f));

  hammer->followSmooth = 100;
  // The larger followSmooth lets one step carry x right up to its border, which reads as 1. The y
  // of -0.5 is half of the way to minYBorder.
  hammer->UpdatePosition({900, -100});
  EXPECT_EQ(hammer->PositionFromLimits(), Vec2(1, -0.5f));
}

TEST_F(FingerToolTest, AHeldHammerStrikesAndThenPloughsOnWithoutAnotherSwing) {
  MakeRow<ChocolateEgg>(5);
  auto* hammer = MakeTool<Hammer>();
  hammer->hitFxes = {{ModelSetType::Mages, Effect()}};
  hammer->InitializeFxByType(ModelSetType::Mages);
  // An unlisted type throws and leaves the earlier choice in force: further down it is the Mages
  // effect that plays, not the default hitFx.
  EXPECT_ANY_THROW(hammer->InitializeFxByType(ModelSetType::Beach));
  RunFor(0.5f);
  hammer->IsHolding = true;
  RunFor(0.18f);
  EXPECT_EQ(Standing(), "#####");
  EXPECT_TRUE(hammer->aimFx->node()->IsActiveSelf());
  RunFor(0.1f);
  EXPECT_EQ(Standing(), "##.##");
  EXPECT_FALSE(hammer->aimFx->node()->IsActiveSelf());

  // Still held, the hammer now faces the fourth part. That part falls within 0.05 s, while the
  // first swing had not landed after 0.18 s.
  hammer->node()->Translate(kRight);
  RunFor(0.05f);
  EXPECT_EQ(Standing(), "##..#");
  EXPECT_EQ(hammer->hitFxes[0].fx->particleCount(), 1);
  EXPECT_EQ(hammer->hitFx->particleCount(), 0);
}

TEST_F(FingerToolTest, ASwingThatLeavesTheEggEndsInTheAir) {
  MakeRow<ChocolateEgg>(1);
  auto* hammer = MakeTool<Hammer>();
  hammer->IsHolding = true;
  RunFor(0.1f);
  // The egg is out of reach before the strike lands. The swing still plays on past 0.6 and then
  // returns to 0, and the part survives.
  hammer->node()->Translate(kUp);
  RunFor(0.06f);
  EXPECT_GT(hammer->hammerAnimator->GetFloat("hitTime"), 0.6f);
  RunFor(0.2f);
  EXPECT_EQ(hammer->hammerAnimator->GetFloat("hitTime"), 0);
  EXPECT_EQ(Standing(), "#");
}

TEST_F(FingerToolTest, ATapEndsInAStrikeAndQuickTapsLeaveTheToolAtItsOwnDepth) {
  MakeRow<ChocolateEgg>(5);
  auto* hammer = MakeTool<Hammer>();
  // This point lies above the row, so the tap hits nothing and the tool must be back where it
  // started.
  TapAt(hammer, 3.f * kUp);
  RunFor(0.3f);
  EXPECT_EQ(hammer->node()->position(), 2.f * kBack);

  TapAt(hammer, {2, 0, -0.5f});
  RunFor(0.1f);
  // The second tap comes while the first is still under way. Were the depth of that moment taken
  // as the tool's own, z would not end at -2.
  TapAt(hammer, {2, 0, -0.5f});
  RunFor(0.5f);
  EXPECT_EQ(Standing(), "####.");
  EXPECT_FLOAT_EQ(hammer->node()->position().z, -2);
  EXPECT_GT(hammer->PositionFromLimits().x, 1);
}

TEST_F(FingerToolTest, TheVoxelHammerNeedsAFullSwingForEveryPart) {
  MakeRow<ChocolateEgg>(3);
  auto* hammer = MakeTool<VoxelHammer>();
  hammer->IsHolding = true;
  RunFor(0.28f);
  hammer->node()->Translate(kRight);
  // Unlike the plain hammer, 0.1 s beside the next part is not enough here; it falls only after a
  // further 0.2 s.
  RunFor(0.1f);
  EXPECT_EQ(Standing(), "#.#");
  RunFor(0.2f);
  EXPECT_EQ(Standing(), "#..");
}

TEST_F(FingerToolTest, TheVacuumSwallowsWhatItReachesAndWhatComesLoose) {
  auto* egg = MakeRow<ChocolateEggHoover>(5);
  Hoover* hoover = egg->hoover = MakeTool<Hoover>();
  egg->destroyableCount = 1;
  hoover->destroyConnectedCount = 1;
  std::string ends;
  egg->OnAllPartKilled.Subscribe(egg, [&] { ends += "own"; });
  // The qualified name reaches the base class's event, which the derived event of the same name
  // hides. Only the derived one may fire, and once, so ends must read "own".
  egg->ChocolateEgg::OnAllPartKilled.Subscribe(egg, [&] { ends += "base"; });

  hoover->IsHolding = true;
  hoover->UpdatePosition({0, 0});
  RunFor(2);
  EXPECT_EQ(Standing(), "...##");
  // MakeTool uses the hoover's own node as eatPoint, so a swallowed part ends up at the hoover's
  // position.
  EXPECT_THAT(parts[0]->node()->position(), IsNear(hoover->node()->position(), 0.01f));
  EXPECT_EQ(parts[1]->node()->localScale(), kZero);
  EXPECT_TRUE(hoover->hooverAnimator->GetBool("work"));

  hoover->IsHolding = false;
  TapAt(hoover, {2, 0, -0.5f});
  RunFor(0.5f);
  EXPECT_EQ(ends, "own");
  EXPECT_FALSE(hoover->hooverAnimator->GetBool("work"));
}

}  // namespace
}  // namespace eggshelf
