/*
 * Builds the crash phase of an egg wrapped in a web, with three spiders round it. The spiders are
 * not driven by the phase: each listens for egg parts being killed and jumps by itself. Each hit
 * uses a template that makes a wisp, lets it float up and destroys itself.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/tools/prop_rig.h"
#include "engine/scene/random.h"
#include "engine/tween/animator.h"
#include "game/egg/egg_part.h"
#include "game/egg/egg_spot.h"
#include "game/phases/crash/patient_crash_phase.h"

namespace eggshelf {
namespace {

/// It is startled by every tear in its web.
void AddSpider(Node* container, Vec2 pixel, float size, float beat) {
  const PropRig rig(container, "spider", StagePoint(pixel, 6.2f), size);
  // The beat also stretches the jump, from 0.5 seconds at 0 to 0.675 at 0.7, so the spiders do not
  // land together.
  const Clip jump =
      Clip(0.5f + beat / 4)
          .Move(rig.hand, {{0, kZero}, {0.2f, 0.22f * kUp}, {0.6f, 0.07f * kDown}, {1, kZero}})
          .Scale(rig.hand,
                 {{0, kOne}, {0.2f, {0.88f, 1.18f, 1}}, {0.6f, {1.1f, 0.9f, 1}}, {1, kOne}});
  Animator* animator = rig.Animate(rig.Hover(beat), jump);
  // The event belongs to the class and not to one part, so one torn part startles every spider.
  EggPart::OnKillPart.Subscribe(animator, [animator] { animator->SetTrigger("shoot"); });
}

/// A little ghost that was caught in the web floats free.
void BuildFreedWisp(Node* root) {
  constexpr float kSeconds = 0.9f;
  const Color glow = ChosenSetLook().palette.accent;
  AddRunningEffect(root, effects::Sparkles(glow), kZero, 0.55f);
  AddRunningEffect(root, effects::Ring(glow), kZero, 0.45f);
  Node* wisp = AddPropModel(root, "wisp");
  wisp->SetLocalPosition(0.25f * kBack);
  // One number sets both the sideways path and the lean: 0.6 moves the wisp 0.6 to the side and
  // rolls it by -18 degrees.
  const float drift = Random::Range(-0.6f, 0.6f);
  wisp->SetLocalEuler({0, 0, -30 * drift});
  tween::LocalMove(wisp, {drift, 1.1f, -0.6f}, kSeconds).Ease(Ease::InOutSine);
  const Curve swell{{0, 0}, {0.2f, 1.1f}, {0.7f, 0.95f}, {1, 0}};
  // The curve already shapes the growth, so time must run evenly through it. It ends at zero after
  // 0.9 seconds, and the root stays until 1.2 to let the particles finish.
  tween::Float(wisp, 0, 1, kSeconds, [wisp, swell](float time) {
    wisp->SetLocalScale(swell.Evaluate(time));
  }).Ease(Ease::Linear);
  Destroy(root, 1.2f);
}

void Build(Node* root) {
  auto* phase = root->Add<SkullWebCrashPhase>();
  SetUpTapPhase(*phase);
  phase->egg = AddEggPlace(phase->eggSpot->node());
  phase->frogsContainer = AddPropContainer(root, StagePoint({540, 2100}, 6.2f));
  AddSpider(phase->frogsContainer.node, {165, 1370}, 0.85f, 0);
  AddSpider(phase->frogsContainer.node, {935, 520}, 0.75f, 0.35f);
  AddSpider(phase->frogsContainer.node, {820, 1470}, 0.55f, 0.7f);
  phase->hitSound = SoundNamed("web_dissolve");
  phase->hitFx = {"FreedWisp", BuildFreedWisp};
}

}  // namespace

AssetRef<Template> SkullWebCrashTemplate() {
  return CrashVariant({"SkullWebCrashPhase", Build}, {kShooterProps, "art/cobweb"});
}

}  // namespace eggshelf
