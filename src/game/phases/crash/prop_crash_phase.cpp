/*
 * Carries a prop variant from its set-up to its finale. Initialize connects the touches and lets
 * the variant prepare its prop; the variant calls Complete when the prop is used up, and Hiding
 * plays the effects, waits and tells the next step.
 */
#include "game/phases/crash/prop_crash_phase.h"

#include "engine/render/particle_system.h"
#include "game/feedback/sound_data.h"
#include "game/phases/crash/crash_opening.h"
#include "game/phases/crash/part_hit.h"

namespace eggshelf {

void PropCrashPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  hint.Setup<TapTutorialScreen>(this, &saved::Tutorial::crashEggShowed,
                                [this] { return isCompelted_; });
  InputHandler::OnTouchUp.Subscribe(this, &PropCrashPhase::OnTouchUpHandler);
  PrepareProp();
}

void PropCrashPhase::Play() {
  if (phaseStartSound) phaseStartSound->Play();
  OpenCrashView(this, phaseView, hint);
}

void PropCrashPhase::End() {
  // Set here too, so that a prop that reports itself used up after the end can't start a finale.
  isCompelted_ = true;
  hint.HideTutorial(true);
  InputHandler::Unsubscribe(this);
  node()->SetActive(false);
}

std::optional<RaycastHit> PropCrashPhase::CheckHit(Vec2 screenPos) const {
  return HitUnder(screenPos, hitMask);
}

void PropCrashPhase::Complete() {
  // The flag is read and set in one step, so a second report stops here and OnComplete isn't told
  // twice.
  if (std::exchange(isCompelted_, true)) return;
  hint.HideTutorial();
  StartSequence(Hiding());
}

Sequence PropCrashPhase::Hiding() {
  // Under the host they play on when the variant ends, and still go with the level.
  for (const Ref<ParticleSystem>& fx : finale.completeFxes) fx->node()->SetParent(node()->parent());
  finale.OnCompleteFx();
  OnCompleteFx();
  // What the variant started in OnCompleteFx has to fit into this time, as the next step is told
  // right after it.
  co_await Seconds(finaleSeconds_);
  OnComplete();
}

}  // namespace eggshelf
