/*
 * Holds the table from variant names to their templates, and the pieces that the builders of those
 * variants share. A builder calls `SetUpCapsulePhase` for the view, the pace and the epic effect,
 * hangs its capsule below an `AddHover` node, and takes the shiver of its opening from `Tremble`.
 */
#include "content/phases/capsule/capsule_variants.h"

#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "game/phases/capsule/hold_capsule_phase.h"

namespace eggshelf {

VariantTable CapsuleVariants() {
  const auto variant = [](const char* name, void (*build)(Node*)) {
    return AssetRef<Template>({name, build}, {"props/capsules", "props/assembly"});
  };
  return {
      {"Standart", variant("StandartCapsulePhase", BuildStandardCapsulePhase)},
      {"Voxel", variant("VoxelCapsulePhase", BuildVoxelCapsulePhase)},
      {"Rocket", variant("RocketCapsulePhase", BuildRocketCapsulePhase)},
  };
}

void SetUpCapsulePhase(HoldCapsulePhase& phase, const Palette& palette) {
  using namespace effects;
  Node* root = phase.node();
  phase.phaseView = AddView(root, {{0, 3, -6.1f}, stage::kEggCenter + 0.15f * kUp});
  // A hold of a second and a half, or four taps.
  phase.animationSpeedRise = 0.6f;
  phase.animationSpeedDrop = 0.35f;
  phase.tapAnimationSpeedRise = 1.3f;
  phase.clickDetectTime = 0.2f;
  phase.openEpicFx =
      AddEffect(root, Together({StarBurst(), CapsuleConfetti(palette), Shine(), Glitter()}),
                stage::kEggCenter + 0.3f * kUp, 1.2f);
  // The effect is looked up when the event comes, so if a builder replaces `openEpicFx` later, it
  // is the new one that stops.
  phase.OnComplete.Subscribe(&phase, [&phase] { phase.openEpicFx->Stop(); });
}

Template CapsuleConfetti(const Palette& palette) {
  return effects::GoneWithin(
      effects::Confetti({palette.main, palette.second, palette.accent, kWhite}), 1.3f);
}

// The drift has a node to itself, so that a capsule below it can be moved, turned and scaled by
// its own clips without the two writing to one transform.
Node* AddHover(Node* parent) {
  Node* hover = parent->AddChild("Hover");
  const Clip drift =
      Clip(2.6f)
          .Move(hover, {{0, kZero}, {0.5f, 0.06f * kUp}, {1, kZero}})
          .Turn(hover, {{0, kZero}, {0.25f, {0, 7, 2}}, {0.75f, {0, -7, -2}}, {1, kZero}});
  hover->Add<Animator>()->states = {{.name = "drift", .clip = drift, .loops = true}};
  return hover;
}

// The sides alternate and the reach grows evenly from key to key, while the square root crowds the
// later keys together, so the shiver gets faster as well as wider.
Clip::Keys Tremble(Vec3 reach, float until) {
  constexpr int kSwings = 22;
  Clip::Keys keys = {{0, kZero}};
  for (int swing = 1; swing < kSwings; ++swing) {
    const float share = static_cast<float>(swing) / kSwings;
    // With `until` at 1, swing 1 is at 0.21 with -0.05 of the reach, swing 11 at 0.71 with -0.5,
    // and swing 21 at 0.98 with -0.95.
    keys.push_back({until * std::sqrt(share), reach * (swing % 2 == 0 ? share : -share)});
  }
  keys.push_back({until, kZero});
  return keys;
}

}  // namespace eggshelf
