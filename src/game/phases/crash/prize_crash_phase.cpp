/*
 * Passes taps on to the dessert, which reports when it is used up and so starts the finale. There
 * the fuse grows, if the capsule has one.
 */
#include "game/phases/crash/prize_crash_phase.h"

#include "engine/tween/tween.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/props/dessert_controller.h"
#include "game/props/rocket_wick_controller.h"

namespace eggshelf {

void PrizeCrashPhase::PrepareProp() {
  // Under the host the last balloons fly on when the variant ends, and still go with the level.
  dessert->sky = node()->parent();
  dessert->onDessertOver.Subscribe(this, [this] { Complete(); });
}

void PrizeCrashPhase::OnTouchUpHandler(const TouchEvent& touch) {
  const auto hit = CheckHit(touch.position);
  // A tap that finds no piece of the dessert changes nothing, and leaves the hint as it is.
  if (!hit || !dessert->Holds(hit->node())) return;
  // Asked before the piece is deleted, because that may use up the dessert and set the flag.
  if (!isCompelted()) StartSequence(Vibro());
  dessert->DeleteDessertPart(hit->node(), hit->point);
  hitSound->Play();
  hint.HideTutorial();
  hint.ShowDelayTutorial();
}

Sequence PrizeCrashPhase::Vibro() {
  VibrationInitiator::Instance().QuickVibrate();
  co_await Seconds(0.6f);
  VibrationInitiator::Instance().QuickVibrate(0.4f, 0.07f);
}

void PrizeCrashPhase::OnCompleteFx() {
  if (!wickController) return;
  // The constructor gives the same kWickSeconds as the length of the finale, so the fuse has its
  // full time to grow before the next step is told.
  tween::Float(wickController, 0, 1, kWickSeconds,
               [wick = wickController](float fill) { wick->SetFillAmount(fill); });
}

}  // namespace eggshelf
