/*
 * Builds the crash phase with a catapult on each side of the egg. AddCatapult makes the visible
 * machine and a separate TNTGun node that does the shooting, and links the two through the gun's
 * animator. The guns are collected in the phase.
 */
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/phases/crash/crash_stage.h"
#include "content/tools/prop_rig.h"
#include "engine/render/blob_shadow.h"
#include "engine/tween/animator.h"
#include "game/egg/egg_spot.h"
#include "game/phases/crash/patient_crash_phase.h"
#include "game/tools/shooters/tnt_gun.h"

namespace eggshelf {
namespace {

// Shared by the catapult and the flying charge. The charge in the spoon is given no size of its
// own and takes the catapult's, so the two match.
constexpr float kSize = 0.85f;

void BuildCharge(Node* root) {
  AddRunningEffect(AddPropModel(root, "charge", kSize)->Find("spark"), effects::Fizz(), kZero,
                   0.5f);
}

/// The charge in the spoon is only for show: it is gone while the real one flies.
TNTGun* AddCatapult(Node* container, float side) {
  const PropRig rig(container, "catapult", {0.64f * side, 0, -1.05f}, kSize);
  rig.hand->SetLocalEuler({0, -48 * side, 0});
  rig.hand->Add<BlobShadow>()->radii = {0.5f, 0.45f};
  Node* spoon = rig.model->Find("muzzle");
  Node* load = AddPropModel(spoon, "charge");
  // This sets the world rotation, to stand the charge upright in spite of the turned hand and
  // spoon, so it must come after both are in place.
  load->SetRotation(kNoRotation);
  AddRunningEffect(load->Find("spark"), effects::Fizz(), kZero, 0.22f);

  auto* gun = rig.node->AddChild("Gun")->Add<TNTGun>();
  // The gun is not under the moving arm. It takes the spoon's position at rest once, so the charge
  // starts from the same point however far the arm has swung.
  gun->node()->SetPosition(spoon->position());
  gun->bulletTemplate = {"Charge", BuildCharge};
  gun->hitFxTemplate = WithSound(effects::Scaled(effects::Explosion(), 0.6f), "charge_boom");
  gun->bulletMoveDuration = 0.4f;
  gun->yBulletCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
  gun->yBulletCurveStrength = 0.55f;
  // The idle clip is empty because the catapult stands on the ground and does not hover.
  gun->animator =
      rig.Animate(Clip(),
                  Clip(0.45f)
                      .Turn(rig.model->Find("arm"),
                            {{0, kZero}, {0.15f, {68, 0, 0}}, {0.35f, {58, 0, 0}}, {1, kZero}})
                      .Move(rig.hand, {{0, kZero}, {0.2f, 0.07f * kUp}, {0.45f, kZero}})
                      .Scale(load, Curve{{0, 0}, {0.6f, 0}, {0.85f, 1.15f}, {1, 1}}),
                  "whoosh");
  return gun;
}

void Build(Node* root) {
  auto* phase = root->Add<TNTCrashPhase>();
  SetUpTapPhase(*phase);
  phase->egg = AddEggPlace(phase->eggSpot->node());
  phase->frogsContainer = AddPropContainer(root, {0, 0, -1.05f});
  for (float side : {-1, 1})
    phase->tntGuns.push_back(AddCatapult(phase->frogsContainer.node, side));
  phase->hitFx = AddEffect(root, ChocolateHit());
  phase->destroyConnectedParts = 2;
}

}  // namespace

AssetRef<Template> TNTCrashTemplate() {
  return CrashVariant({"TNTCrashPhase", Build}, {kShooterProps});
}

}  // namespace eggshelf
