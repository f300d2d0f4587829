/*
 * Builds the crash phases in which a pair of props shoots at the egg. A phase builder calls
 * AddShooterPhase for the egg and the props' container, sets the phase's own effects and sounds,
 * then adds one prop for each value of kSides. Each prop is a PropRig: Arm puts the shooter
 * component on its node, and rig.Animate gives it a hover and a clip for the shot. What is shot is
 * a template of its own, held by the shooter. The functions at the end hand each builder to
 * CrashVariant with the assets it needs.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/prop_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "game/egg/egg_spot.h"
#include "game/phases/crash/shooter_variants.h"
#include "game/tools/shooters/blaster.h"
#include "game/tools/shooters/crossbow.h"
#include "game/tools/shooters/staff.h"
#include "game/tools/shooters/trailed_shot.h"
#include "game/tools/shooters/varejka.h"

namespace eggshelf {
namespace {

// The sign mirrors a prop: it multiplies the sideways offset and the roll. In AddHeld, -1 gives
// pixel x 540 - 305 = 235 and 1 gives 845.
constexpr float kSides[] = {-1, 1};
constexpr Color kRay = Rgb(0x3fe6ff);
constexpr Color kFrost = Rgb(0xa8dcff);

// Nothing here assigns eggSpot, yet the egg is hung from it, so SetUpTapPhase has to come first.
// The container is filled in last, and the Add functions below read it, so they can only run on a
// phase that this has returned.
template <class Phase>
Phase* AddShooterPhase(Node* root) {
  auto* phase = root->Add<Phase>();
  SetUpTapPhase(*phase);
  phase->egg = AddEggPlace(phase->eggSpot->node());
  phase->pistolsContainer = AddPropContainer(root, StagePoint({540, -100}, 5));
  return phase;
}

/// One of a pair in the bottom corners, aimed at the egg and banked to show the player its flank.
PropRig AddHeld(const ShooterCrashPhase& phase, const std::string& model, float side, float size,
                float bank) {
  // The y of a stage point grows upwards: 310 is in the bottom corners, while the container's own
  // -100 lies below the bottom edge.
  const PropRig rig(phase.pistolsContainer.node, model, StagePoint({540 + 305 * side, 310}, 5.1f),
                    size);
  // The aim goes on the node and the bank on the hand inside it, so that the roll is about the
  // line of fire and leaves the aim alone. A bank of 42 becomes 42 degrees on the left and -42 on
  // the right.
  rig.node->SetRotation(AimAt(rig.node, stage::kEggCenter + 0.6f * kBack));
  rig.hand->SetLocalEuler({0, 0, -bank * side});
  return rig;
}

// The model must have a "muzzle" node, which becomes the fire point. Callers that need another one
// replace it afterwards, so they must finish with the muzzle before they do.
template <class Kind>
Kind* Arm(const PropRig& rig, Template bullet, float flightSeconds) {
  auto* shooter = rig.node->Add<Kind>();
  shooter->firePoint = rig.model->Find("muzzle");
  shooter->bulletTemplate = std::move(bullet);
  shooter->bulletMoveDuration = flightSeconds;
  shooter->rotationSmooth = 18;
  return shooter;
}

// Both tracks start and end at zero, so the hand is back at rest after each shot and repeated
// shots do not add up. The turn swings 3 degrees past rest on the way back, whatever the size of
// the kick.
Clip Kick(const PropRig& rig, float degrees) {
  return Clip(0.3f)
      .Move(rig.hand, {{0, kZero}, {0.15f, 0.16f * kBack}, {1, kZero}})
      .Turn(rig.hand, {{0, kZero}, {0.2f, kLeft * degrees}, {0.7f, kRight * 3.f}, {1, kZero}});
}

/// What plugs the muzzle is gone with the shot, and pops back.
void AddBlasters(const ShooterCrashPhase& phase, const std::string& model, const Template& bullet,
                 const Template& flash, const std::string& sound = {}) {
  for (float side : kSides) {
    // The flash is hung on the muzzle and so follows the gun's aim and kick.
    const PropRig rig = AddHeld(phase, model, side, 0.85f, 42);
    auto* gun = Arm<Blaster>(rig, bullet, 0.11f);
    gun->shootFx = AddEffect(gun->firePoint, flash, kZero, 0.45f);
    // The two sides hover with -0.25 and 0.25, so that they do not get the same motion. The
    // stopper stays at nothing for the first half of the clip, swells to 1.2 and settles at 1.
    rig.Animate(rig.Hover(side / 4),
                Kick(rig, 22).Scale(rig.model->Find("stopper"),
                                    Curve{{0, 0}, {0.5f, 0}, {0.8f, 1.2f}, {1, 1}}),
                sound);
  }
}

void BuildCork(Node* root) {
  AddPropModel(root, "cork", 0.85f);
  AddStreak(root, kWhite, 0.15f);
}

void BuildPistols(Node* root) {
  auto* phase = AddShooterPhase<PistolsCrashPhase>(root);
  phase->hitFx = AddEffect(root, ChocolateHit(effects::Scaled(effects::StarBurst(), 0.4f)));
  AddBlasters(*phase, "pop_gun", {"Cork", BuildCork}, effects::Scaled(effects::Puff(), 0.7f),
              "pistol_shot");
}

void BuildRay(Node* root) {
  AddStreak(root, kRay, 0.24f);
  // The white core is narrower than the coloured streak and lies on the same path, so it needs the
  // higher order to be drawn on top.
  AddStreak(root, kWhite, 0.09f)->sortingOrder = 1;
}

void BuildRoboPistols(Node* root) {
  auto* phase = AddShooterPhase<RoboPistolsCrashPhase>(root);
  const Template zap =
      effects::Together({effects::Sparks(kRay), effects::Scaled(effects::Ring(kRay), 0.5f)});
  // The sound of a shot is set on the phase here, so AddBlasters is given none; BuildPistols does
  // it the other way round and puts the sound in each gun's clip.
  phase->phaseStartSound = SoundNamed("blaster_start");
  phase->hitSound = SoundNamed("blaster_shot");
  phase->hitFx = AddEffect(root, ChocolateHit(zap));
  AddBlasters(*phase, "ray_gun", {"Ray", BuildRay}, zap);
}

void BuildStarBolt(Node* root) {
  const Palette& palette = ChosenSetLook().palette;
  // A full turn ends in the pose it began in, so it has to be a turn about the model's own axes
  // rather than towards a target rotation. It takes 0.4 seconds and the flight 0.3, so the bolt is
  // still spinning when it lands.
  tween::LocalRotate(AddPropModel(root, "star_bolt"), 360.f * kForward, 0.4f, Turn::AboutOwnAxes);
  AddStreak(root, palette.second, 0.24f);
  AddRunningEffect(root, effects::SparkleTrail(palette.accent), kZero, 0.6f);
}

void AddStaff(const ShooterCrashPhase& phase, float side) {
  const Palette& palette = ChosenSetLook().palette;
  // Staffs stand further out and higher than the held guns, at pixel x 130 and 950, and are tilted
  // by fixed angles instead of being aimed, which is why AddHeld is not used.
  const PropRig rig(phase.pistolsContainer.node, "staff", StagePoint({540 + 410 * side, 130}, 4.6f),
                    0.8f);
  rig.node->SetLocalEuler({12, 0, 16 * side});
  rig.model->SetLocalEuler({0, side > 0 ? 195 : -15, 0});
  auto* staff = Arm<Staff>(rig, {"StarBolt", BuildStarBolt}, 0.3f);
  staff->shootFx = AddEffect(staff->firePoint, effects::Sparkles(palette.second), kZero, 0.5f);
  AddRunningEffect(staff->firePoint, effects::Glitter(palette.accent), kZero, 0.3f);
  rig.Animate(rig.Hover(side / 4),
              Clip(0.4f)
                  .Turn(rig.hand, {{0, kZero}, {0.2f, {20, 0, 16 * side}}, {1, kZero}})
                  .Scale(rig.model->Find("jewel"), Curve{{0, 1}, {0.15f, 1.6f}, {1, 1}}));
}

void BuildStaff(Node* root) {
  auto* phase = AddShooterPhase<StaffCrashPhase>(root);
  phase->phaseStartSound = SoundNamed("staff_start");
  phase->hitSound = SoundNamed("staff_shot");
  // This phase takes the hit effect as a template, where the pistols' phases hold one that is
  // already added under the root.
  phase->hitFx =
      ChocolateHit(effects::Scaled(effects::StarBurst(ChosenSetLook().palette.accent), 0.55f));
  for (float side : kSides) AddStaff(*phase, side);
}

void BuildSnowball(Node* root) {
  root->Add<Snowball>()->body = AddPropModel(root, "snowball");
  AddStreak(root, kFrost, 0.26f);
}

void AddMitten(const ShooterCrashPhase& phase, float side) {
  const PropRig rig = AddHeld(phase, "mitten", side, 0.95f, 0);
  // A scale of -1 in x turns the left mitten into a mirror image; the right one keeps its scale.
  rig.model->SetLocalScale(rig.model->localScale() * Vec3(side, 1, 1));
  auto* mitten = Arm<Varejka>(rig, {"Snowball", BuildSnowball}, 0.22f);
  // The left mitten is a mirror image, which its snowball must not take along.
  mitten->firePoint = rig.hand->AddChild("Palm", mitten->firePoint->localPosition());
  rig.Animate(
      rig.Hover(side / 4),
      Clip(0.42f)
          .Move(rig.hand, {{0, kZero}, {0.14f, 0.16f * kBack}, {0.4f, {0, 0.1f, 0.3f}}, {1, kZero}})
          .Turn(rig.hand, {{0, kZero}, {0.14f, {-16, 0, 0}}, {0.4f, {22, 0, 0}}, {1, kZero}}),
      "whoosh");
}

void BuildSnowman(Node* root) {
  auto* phase = AddShooterPhase<SnowmanCrashPhase>(root);
  phase->phaseStartSound = SoundNamed("snow_start");
  phase->hitSound = SoundNamed("snowball_hit");
  phase->snowballFx = effects::SnowBurst();
  // The snowman's neck is too narrow for the whole capsule.
  phase->finale.capsule->SetLocalScale(0.88f);
  for (float side : kSides) AddMitten(*phase, side);
}

void BuildArrow(Node* root) {
  root->Add<CrossbowArrow>();
  AddPropModel(root, "arrow", 0.9f);
  AddStreak(root, kWhite, 0.14f);
}

void AddCrossbow(const ShooterCrashPhase& phase, float side) {
  const PropRig rig = AddHeld(phase, "crossbow", side, 0.9f, -12);
  auto* crossbow = Arm<Crossbow>(rig, {"Arrow", BuildArrow}, 0.22f);
  // The puff must be hung while firePoint is still the muzzle. After the next step it would sit at
  // the rest and be turned with it.
  crossbow->shootFx = AddEffect(crossbow->firePoint, effects::Puff(), kZero, 0.2f);
  // An arrow is loaded a quarter turn to the right of its rest.
  crossbow->firePoint = rig.hand->AddChild("Rest", crossbow->firePoint->localPosition() * 0.9f);
  crossbow->firePoint->SetLocalEuler({0, -90, 0});
  // Scaling in z moves the string along the shot: to -0.4 it snaps through to the other side, then
  // it trembles near zero and is drawn again to 1.
  const Clip::Keys twang = {
      {0, kOne}, {0.12f, {1, 1, -0.4f}}, {0.3f, {1, 1, 0.25f}}, {0.5f, {1, 1, 0.05f}}, {1, kOne}};
  rig.Animate(rig.Hover(side / 4), Kick(rig, 8).Scale(rig.model->Find("string"), twang), "whoosh");
}

void BuildCrossbows(Node* root) {
  auto* phase = AddShooterPhase<CrossbowsCrashPhase>(root);
  phase->phaseStartSound = SoundNamed("crossbow_start");
  phase->hitSound = SoundNamed("crossbow_hit");
  phase->hitFx = AddEffect(root, ChocolateHit(effects::Scaled(effects::Ring(), 0.5f)));
  for (float side : kSides) AddCrossbow(*phase, side);
}

}  // namespace

// The builder is passed on as a function, not run here, so the scene nodes are made only when the
// template is built.
AssetRef<Template> PistolsCrashTemplate() {
  return CrashVariant({"PistolsCrashPhase", BuildPistols}, {kShooterProps});
}

AssetRef<Template> RoboPistolsCrashTemplate() {
  return CrashVariant({"RoboPistolsCrashPhase", BuildRoboPistols}, {kShooterProps});
}

AssetRef<Template> StaffCrashTemplate() {
  return CrashVariant({"StaffCrashPhase", BuildStaff}, {kShooterProps});
}

AssetRef<Template> SnowmanCrashTemplate() {
  return CrashVariant({"SnowmanCrashPhase", BuildSnowman}, {kShooterProps});
}

AssetRef<Template> CrossbowsCrashTemplate() {
  return CrashVariant({"CrossbowsCrashPhase", BuildCrossbows}, {kShooterProps});
}

}  // namespace eggshelf
