/*
 * Fires the shooting tools at a fixed point and checks when the kill action runs, how the
 * projectile travels and what becomes of it. Make builds a tool at the origin from a template and
 * hands it the bullet template, which records each new projectile in shot. That reference turns
 * false once the node is destroyed, so it also tells whether a projectile still exists. Time is
 * advanced in uneven steps to look just before and just after an impact.
 */
#include "engine/render/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/tween/animator.h"
#include "game/tools/shooters/blaster.h"
#include "game/tools/shooters/cat_hand.h"
#include "game/tools/shooters/crossbow.h"
#include "game/tools/shooters/laser.h"
#include "game/tools/shooters/staff.h"
#include "game/tools/shooters/tnt_gun.h"
#include "game/tools/shooters/trailed_shot.h"
#include "game/tools/shooters/varejka.h"
#include "game/tools/shooters/voxel_gun.h"
#include "support/shell_test.h"

namespace eggshelf {
namespace {

constexpr Vec3 kTarget{1, 2, 3};

class ShootersTest : public ShellTest {
 protected:
  /// A prop at the origin, wired as a template would wire it.
  template <class Prop>
  Prop* Make(std::function<void(Prop&)> configure = {}) {
    // Captures by reference, which holds because the template built from it is a temporary used
    // within this call.
    const auto build = [&](Node* root) {
      Prop& prop = *root->Add<Prop>();
      root->Add<Animator>()->states = {{.name = "idle"}};
      // The requires checks wire a field only on props that have it, so one Make serves tools with
      // and without bullets or a muzzle.
      if constexpr (requires { prop.bulletTemplate; }) prop.bulletTemplate = bullet;
      if constexpr (requires { prop.firePoint; }) {
        prop.firePoint = root->AddChild("muzzle");
        prop.shootFx = root->Add<ParticleSystem>();
      }
      // Runs last, so that a test can read or override what was wired above, as the crossbow test
      // does with firePoint.
      if (configure) configure(prop);
    };
    Prop* prop = Instantiate({"prop", build}, phase)->template Get<Prop>();
    // Tools that load ahead have their first projectile after these frames; the crossbow and
    // snowball tests read shot before firing.
    RunFrames();
    return prop;
  }

  /// The newest projectile.
  Ref<Node> shot;
  // Carries the components of several projectile kinds at once, so the same template fits each
  // tool that takes a bullet.
  const Template bullet{"bullet", [this](Node* root) {
                          shot = root;
                          root->Add<TrailRenderer>();
                          root->Add<CrossbowArrow>();
                          root->Add<Snowball>()->body = root->AddChild("body");
                        }};
  const RaycastHit hit{stand->Add<BoxCollider>(), kTarget, kBack};
  // Adds up over a whole test, so a second tool in the same test starts from the first one's
  // total.
  int kills = 0;
  const Action count = [this] { ++kills; };
};

TEST_F(ShootersTest, ABlasterKillsAtOnceAndAStaffWhenItsBoltArrives) {
  Blaster* blaster = Make<Blaster>();
  blaster->Shoot(hit, count);
  EXPECT_EQ(kills, 1);
  RunFor(1);
  EXPECT_THAT(blaster->node()->forward(), IsNear(Normalized(kTarget), 0.01f));
  // No projectile was ever made: the kill came within Shoot itself, before any time passed.
  EXPECT_FALSE(shot);

  Staff* staff = Make<Staff>();
  staff->Shoot(hit, count);
  RunFor(0.27f);
  // Still the blaster's kill. The staff's bolt lands between 0.27 s and 0.33 s after the shot.
  EXPECT_EQ(kills, 1);
  RunFor(0.06f);
  EXPECT_EQ(kills, 2);
  EXPECT_FALSE(shot);
  EXPECT_EQ(staff->node()->rotation(), kNoRotation);
}

TEST_F(ShootersTest, ACrossbowRefusesWhileEmptyAndItsArrowSticksPointFirst) {
  // The muzzle is turned sideways, so an arrow that merely kept its loaded direction would fail
  // the check on forward() below.
  Crossbow* crossbow = Make<Crossbow>([](Crossbow& c) { c.firePoint->SetLocalEuler({0, -90, 0}); });
  for (int round = 1; round <= 2; ++round) {
    // Taken before the shot, because shot moves on to the next arrow once the crossbow reloads.
    const Ref<Node> arrow = shot;
    crossbow->Shoot(hit, count);
    RunFor(0.2f);
    EXPECT_TRUE(arrow->Get<TrailRenderer>()->enabled());
    // Comes 0.2 s after the first shot and must be refused, otherwise kills would run ahead of
    // round.
    crossbow->Shoot(hit, count);
    RunFor(1);
    EXPECT_EQ(kills, round);
    // The arrow becomes a child of the node that owns the hit collider, and so stays attached to
    // it.
    EXPECT_EQ(arrow->parent(), stand);
    EXPECT_THAT(arrow->position(), IsNear(kTarget));
    EXPECT_THAT(arrow->forward(), IsNear(Normalized(kTarget), 0.01f));
    EXPECT_FALSE(arrow->Get<TrailRenderer>()->enabled());
  }
}

TEST_F(ShootersTest, ASnowballIsThrownOnceAndTheNextComesAfterItHasLanded) {
  Varejka* mitten = Make<Varejka>();
  const Ref<Node> first = shot;
  mitten->Shoot(hit, count);
  RunFor(0.07f);
  // The throw has a wind-up: at 0.07 s the ball is still in the hand, at 0.2 s it flies as a child
  // of phase.
  EXPECT_EQ(first->parent(), mitten->FirePoint());
  RunFor(0.13f);
  EXPECT_EQ(first->parent(), phase);
  mitten->Shoot(hit, count);
  RunFor(0.25f);
  EXPECT_EQ(kills, 1);
  // At 0.45 s the ball has landed and is gone, but no new one is loaded yet, so the Shoot that
  // follows finds nothing to throw.
  EXPECT_FALSE(shot);
  mitten->Shoot(hit, count);
  RunFor(1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(mitten->FirePoint()->children().size(), 1u);
}

TEST_F(ShootersTest, AChargeFliesInAnArcAndGoesOffJustBeforeTheSurface) {
  TNTGun* gun = Make<TNTGun>();
  gun->yBulletCurve = Curve::Constant(1);
  gun->hitFxTemplate = {"blast", [](Node*) {}};
  gun->Shoot({0, 0, 3}, kBack, count);
  RunFor(0.15f);
  // Gun and target both lie at y 0, so this height comes from the curve alone.
  EXPECT_NEAR(shot->position().y, 0.3f, 1e-3f);
  RunFor(0.2f);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(shot);
  // The surface is at z 3 and its normal points back, so the blast sits 0.03 in front of it.
  EXPECT_THAT(phase->Find("blast")->position(), IsNear({0, 0, 2.97f}));
}

TEST_F(ShootersTest, AVoxelGunAimsItsBarrelAndStartsEachRecoilFromRest) {
  VoxelGun* gun = Make<VoxelGun>([](VoxelGun& g) {
    g.trunk = g.node()->AddChild("trunk");
    // The barrel is mounted backwards, which is why the final check compares the negated forward()
    // with the direction of the shot.
    g.trunk->SetLocalEuler({0, 180, 0});
    g.zOffset = -1;
    g.zSlideDuration = g.zRestoreDuration = 0.2f;
  });
  gun->Shoot(kTarget, count);
  RunFor(0.2f);
  EXPECT_NEAR(gun->trunk->localPosition().z, -1, 0.05f);
  // Fired at the deepest point of the first recoil, with z near -1. The trunk must return to 0 at
  // once, or the offsets of successive shots would add up.
  gun->Shoot({0, 2, 2}, count);
  EXPECT_EQ(gun->trunk->localPosition().z, 0);
  RunFor(1);
  EXPECT_EQ(kills, 2);
  EXPECT_THAT(-gun->trunk->forward(), IsNear(Normalized(Vec3(0, 1, 1)), 0.01f));
}

TEST_F(ShootersTest, APawSwatsAMomentAfterItArrivesAndALaserStoppedAtOnceStaysOff) {
  CatHand* paw = Make<CatHand>([&](CatHand& c) {
    c.animator = c.node()->Get<Animator>();
    c.targetLook = stand;
  });
  paw->Hit(hit, kBack, count);
  RunFor(0.34f);
  // The paw halts 0.08 short of the target, at (1, 2, 2.92), and the kill follows within the next
  // 0.1 s.
  EXPECT_THAT(paw->node()->position(), IsNear(kTarget + 0.08f * kBack));
  EXPECT_EQ(kills, 0);
  RunFor(0.1f);
  EXPECT_EQ(kills, 1);

  Laser* laser = Make<Laser>();
  laser->beamTransform = phase->AddChild("beam");
  laser->beamFx = phase->Add<ParticleSystem>();
  laser->Launch();
  // Launch and Stop fall in the same frame. The later check would catch growth begun by Launch
  // that carried on after the stop.
  laser->Stop(true);
  EXPECT_EQ(laser->beamTransform->localScale(), kZero);
  RunFor(0.1f);
  EXPECT_EQ(laser->beamTransform->localScale(), kZero);
}

}  // namespace
}  // namespace eggshelf
