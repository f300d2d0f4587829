/*
 * Builds the crash phase in which three turrets shoot blocks at a voxel egg. The turrets hang
 * under one domain node, so they can be moved as a group, and each is a chain of mount, gun and
 * trunk that lets the parts turn separately. Blocks and pixel bursts take their colours from the
 * chosen set.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effect_parts.h"
#include "content/egg/set_eggs.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/prop_rig.h"
#include "engine/render/blob_shadow.h"
#include "game/egg/egg_spot.h"
#include "game/egg/voxel_egg.h"
#include "game/phases/crash/voxel_guns_crash_phase.h"
#include "game/tools/shooters/voxel_gun.h"

namespace eggshelf {
namespace {

// Turret places are relative to the domain, so one with z -1.05 stands at -3.65 until the domain
// is moved.
constexpr Vec3 kOffstage{0, 0, -2.6f};
constexpr float kSize = 0.72f;

/// A burst of little squares in the set's colours.
void BuildPixels(Node* root) {
  const Palette& palette = ChosenSetLook().palette;
  ParticleSystem& pixels = effects::AddLayer(root, {effects::Picture::Paper}, kWhite);
  pixels.palette = {palette.main, palette.second, palette.accent, kWhite};
  pixels.bursts = {{0, 20}};
  pixels.startSpeed = {2, 5};
  pixels.startSize = {0.12f, 0.24f};
  pixels.lifetime = {0.3f, 0.55f};
  pixels.drag = 4;
  pixels.sizeOverLife = effects::ShrinkAtEnd();
  pixels.cameraOffset = 0.4f;
}

void BuildBlock(Node* root) {
  AddPropModel(root, "block");
  AddStreak(root, ChosenSetLook().palette.accent, 0.16f);
}

VoxelGun* AddTurret(Node* domain, Vec3 place) {
  Node* mount = domain->AddChild("Turret", place);
  mount->SetLocalScale(kSize);
  mount->Add<BlobShadow>()->radii = {0.55f, 0.5f};
  AddPropModel(mount, "turret_base");
  // The gun is a child of the scaled mount, so 0.49 up comes to about 0.35 on the stage.
  auto* gun = mount->AddChild("Gun", 0.49f * kUp)->Add<VoxelGun>();
  AddPropModel(gun->node(), "turret");
  // Side turrets are turned in opposite directions, 38 degrees at x -0.76 and -38 at 0.76, and the
  // middle one not at all.
  gun->node()->SetLocalEuler({0, -50 * place.x, 0});
  gun->trunk = gun->node()->AddChild("Trunk", 0.06f * kUp);
  gun->trunk->SetLocalEuler({42, 180, 0});
  // The barrel is under the trunk, so the muzzle, and with it the fire point and the flash,
  // follows the trunk's pitch.
  gun->firePoint = AddPropModel(gun->trunk, "turret_barrel")->Find("muzzle");
  gun->shootFx = AddEffect(gun->firePoint, {"Pixels", BuildPixels}, kZero, 0.5f);
  gun->bulletTemplate = {"Block", BuildBlock};
  gun->rotationSmooth = 18;
  gun->zOffset = -0.1f;
  gun->zSlideDuration = 0.05f;
  gun->zRestoreDuration = 0.2f;
  gun->trunkAngleOffset = 4;
  gun->bulletRotationSpeed = 0.001f;
  gun->bulletParabolaHeight = 0.35f;
  return gun;
}

void Build(Node* root) {
  auto* phase = root->Add<VoxelGunsCrashPhase>();
  SetUpTapPhase(*phase, /*turns=*/false);
  // The phase needs the component, not the node, so the template must have a VoxelEgg on its root.
  phase->chocolateEgg =
      Instantiate(VoxelEggTemplate(ChosenSetLook()), phase->eggSpot->node())->Get<VoxelEgg>();
  phase->gunsDomain = root->AddChild("Guns", kOffstage);
  for (Vec3 place : {Vec3(-0.76f, 0, -1.05f), Vec3(0.76f, 0, -1.05f), Vec3(0, 0, -1.4f)})
    phase->guns.push_back(AddTurret(phase->gunsDomain, place));
  phase->phaseStartSound = SoundNamed("voxel_guns_start");
  phase->hitSound = SoundNamed("voxel_gun_shot");
  phase->hitFx = AddEffect(root, {"Pixels", BuildPixels});
  phase->destroyCount = 5;
}

}  // namespace

AssetRef<Template> VoxelGunsCrashTemplate() {
  return CrashVariant({"VoxelGunsCrashPhase", Build}, {kShooterProps});
}

}  // namespace eggshelf
