// The standard capsule, which pops its lid, and the voxel capsule, which bursts into cubes.
#include "content/capsule/closed_capsule.h"
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/feedback/sound_library.h"
#include "content/phases/capsule/capsule_variants.h"
#include "content/stage/stage.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/tween/animator.h"
#include "game/phases/capsule/capsule_color_changer.h"
#include "game/phases/capsule/standart_capsule_phase.h"
#include "game/phases/capsule/voxel_capsule_explosion_animator.h"

namespace eggshelf {
namespace {

// The capsule time at which it gives way; the rest of the opening is the pop.
constexpr float kPop = 0.86f;
// Both the rebound of the shell and the leap of the lid are keyed 0.02 after this, at 0.91, so
// they have to be moved together.
constexpr float kPopped = kPop + 0.03f;

// Makes what the standard and the voxel phase have in common, up to a `Capsule` without a shell.
// The caller adds the shell and an animator with an "opening" clip, whose keys must give way at
// `kPop`, as the phase is told here.
StandartCapsulePhase* AddSqueezePhase(Node* root, const Palette& palette) {
  using namespace effects;
  StandartCapsulePhase* phase = root->Add<StandartCapsulePhase>();
  SetUpCapsulePhase(*phase, palette);
  phase->openDetectTime = kPop;
  // The same time as the detection above, so that the stars fly as the capsule opens.
  phase->openFxTime = kPop;
  phase->holdFx = AddEffect(root, Glitter(palette.accent), stage::kEggCenter);
  phase->openFx = AddEffect(root, Together({StarBurst(), CapsuleConfetti(palette)}),
                            stage::kEggCenter + 0.3f * kUp);

  Capsule* capsule = root->AddChild("Capsule", stage::kEggCenter)->Add<Capsule>();
  capsule->scaleAtStart = true;
  capsule->scalePower = kCapsuleScale;
  capsule->toysPoint = capsule->node()->AddChild("ToysPoint");
  phase->capsule = capsule;
  return phase;
}

/// It flushes as the pressure builds.
void AddBlush(Capsule& capsule, Node* shell) {
  // A new material rather than one from `SharedMaterial`, because its glow changes in play and
  // would otherwise show on other models too. It replaces what the pieces had.
  const MaterialPtr material = Material::Create();
  // Takes the renderers that exist at this moment, so the shell must have its pieces before
  // `AddBlush` is called.
  for (MeshRenderer* piece : shell->GetAllInChildren<MeshRenderer>())
    piece->SetSharedMaterial(material);
  CapsuleColorChanger* changer = capsule.node()->Add<CapsuleColorChanger>();
  changer->executeTime = kPop;
  // Black emission adds nothing to a surface, so the capsule starts in its plain colours.
  changer->materialProperties = {{material, "_EmissiveColor", kBlack, Rgb(0x3a2a10)}};
}

// The shell gets wider as it gets flatter, so its volume stays about the same: 1.2 * 0.72 * 1.2 =
// 1.04 at the pop. Then it springs up tall and thin and settles. The shiver is over at `kPop`,
// which leaves the rebound steady.
Clip Squeeze(Node* shell) {
  return Clip(1)
      .Scale(shell, {{0, kOne},
                     {0.12f, {1.05f, 0.93f, 1.05f}},
                     {kPop, {1.2f, 0.72f, 1.2f}},
                     {kPopped + 0.02f, {0.9f, 1.15f, 0.9f}},
                     {1, kOne}})
      .Turn(shell, Tremble({0, 0, 7}, kPop));
}

}  // namespace

// The shell has two parts, found by name, that leave one after the other: "opening" lifts the lid,
// "hide" throws it away, and "leave" sinks the cup.
void BuildStandardCapsulePhase(Node* root) {
  const Palette& palette = ChosenSetLook().palette;
  StandartCapsulePhase* phase = AddSqueezePhase(root, palette);
  // The cup tips towards the player.
  phase->openRotateAngle = {-62, 0, 0};
  phase->openRotateDuration = 0.3f;
  // The curve dips to -0.12 at a quarter, so the cup first leans about 7 degrees the other way and
  // then tips through the full 62.
  phase->openRotateCurve = Curve{{0, 0}, {0.25f, -0.12f}, {1, 1}};

  Capsule& capsule = *phase->capsule;
  Node* shell = AddStandardCapsule(AddHover(capsule.node()), palette);
  AddBlush(capsule, shell);
  Node* lid = shell->Find("lid");
  Node* cup = shell->Find("cup");
  capsule.toysPoint->SetLocalPosition(0.15f * kUp);
  // Only the lid is listed, as the cup stays in view until "leave".
  capsule.hideObjects = {lid};
  capsule.hideCapsulePartsByAnimation = true;

  // The opening ends with the lid in this pose and "hide" starts from it. That state has no fade,
  // so both clips must use the same values.
  const Vec3 lidAloft{0.15f, 1, 0};
  const Vec3 lidTilt{20, 0, -35};
  // From 0.3 on the lid creeps up by 0.1, and then leaps to 0.7 within 0.05 of the pop.
  const Clip opening =
      Squeeze(shell)
          .Move(lid,
                {{0.3f, kZero}, {kPop, 0.1f * kUp}, {kPopped + 0.02f, 0.7f * kUp}, {1, lidAloft}})
          .Turn(lid, {{kPop, kZero}, {1, lidTilt}});
  const Clip hide = Clip(0.3f)
                        .Move(lid, {{0, lidAloft}, {1, {1.1f, 1.7f, 0.3f}}})
                        .Turn(lid, {{0, lidTilt}, {1, {60, 0, -190}}})
                        .Scale(lid, Curve{{0, 1}, {0.5f, 0.8f}, {1, 0}});
  // The lid is held at scale 0, where "hide" left it, so that it does not come back while the cup
  // sinks.
  const Clip leave = Clip(0.55f)
                         .Scale(lid, Curve::Constant(0))
                         .Move(cup, {{0, kZero}, {1, 0.5f * kDown}})
                         .Scale(cup, Curve{{0, 1}, {0.2f, 1.08f}, {1, 0}})
                         .Active(shell, 0, 1);
  Animator* animator = capsule.node()->Add<Animator>();
  animator->states = {{.name = "opening", .clip = opening, .timeParameter = "time"},
                      {.name = "hide", .clip = hide, .trigger = "hide", .fade = 0},
                      {.name = "leave", .clip = leave, .trigger = "leave"}};
  // Nothing else here sets this trigger, so the cup stays until the phase completes.
  phase->OnComplete.Subscribe(animator, [animator] { animator->SetTrigger("leave"); });
}

// The whole capsule and the loose cubes are both below one shell. The whole one is seen and
// squeezed until the pop, and then the burst sends the cubes out in its place.
void BuildVoxelCapsulePhase(Node* root) {
  const Palette& palette = ChosenSetLook().palette;
  StandartCapsulePhase* phase = AddSqueezePhase(root, palette);
  phase->holdSound = SoundNamed("blocks_hold");
  phase->openSound = SoundNamed("blocks_burst");
  phase->delayToRotate = 0.25f;
  phase->vibrationType = VibrationPalleteType::RobloxOpen;

  Capsule& capsule = *phase->capsule;
  Node* shell = AddHover(capsule.node())->AddChild("Shell");
  Node* whole = AddVoxelCapsule(shell, palette);
  // Only the whole capsule blushes; the loose cubes keep their own materials.
  AddBlush(capsule, whole);
  // The cubes come into sight as they leave this node.
  Node* cubes = AddLooseVoxels(shell, palette);
  cubes->SetActive(false);

  auto* burst = capsule.node()->Add<VoxelCapsuleExplosionAnimator>();
  burst->domain = capsule.node();
  burst->templateDomain = root;
  burst->radius = {1.6f, 3.2f};
  burst->jumpHeight = {0.8f, 2.6f};
  burst->rotationSpeed = {300, 700};
  burst->delay = {0, 0.04f};
  burst->duration = {0.6f, 0.95f};
  // With the shrinking below it makes 0.55 + 0.4 = 0.95, the upper end of `duration`.
  burst->scaleDownDelay = 0.55f;
  burst->scaleDownDuration = 0.4f;
  constexpr size_t kCubesPerTrail = 7;
  for (Node* cube : cubes->children()) {
    burst->tiles.push_back(cube);
    // Counted after the cube is added, so cubes 7, 14, 21 and so on get a trail: 50 cubes would
    // have 7. A cube without a trail is still a tile of the burst.
    if (burst->tiles.size() % kCubesPerTrail != 0) continue;
    TrailRenderer* trail = cube->AddChild("Trail")->Add<TrailRenderer>();
    trail->width = 0.16f;
    trail->time = 0.2f;
    // The far end has no alpha, so the trail fades out instead of ending in an edge.
    trail->colorGradient.keys = {{0, WithAlpha(kWhite, 0.8f)}, {1, WithAlpha(palette.accent, 0)}};
    trail->node()->SetActive(false);
    burst->trails.push_back(trail->node());
  }

  // The whole capsule vanishes at the very time the burst is called, so there is no moment with
  // both or with neither.
  const Clip opening =
      Squeeze(shell).Active(whole, 0, kPop).Call(kPop, burst, [burst] { burst->Animate(); });
  capsule.node()->Add<Animator>()->states = {
      {.name = "opening", .clip = opening, .timeParameter = "time"}};
}

}  // namespace eggshelf
