/*
 * Moves the husk into place and turns each lifted finger into a call to open a petal. When the
 * petals report that they are over, Complete starts the finale.
 */
#include "game/phases/crash/physalis_crash_phase.h"

#include "game/camera/eye.h"
#include "game/feedback/vibration_initiator.h"
#include "game/props/physalis_petals_controller.h"

namespace eggshelf {

void PhysalisCrashPhase::PrepareProp() {
  constexpr float kSeconds = 0.5f;
  petals->onPetalsOver.Subscribe(this, [this] { Complete(); });
  tween::LocalMove(petals->node(), petalsTargetPosition, kSeconds);
  tween::Scale(petals->node(), petalsTargetScale, kSeconds);
  tween::Rotate(petals->node(), petalsAngles, kSeconds);
}

void PhysalisCrashPhase::OnTouchUpHandler(const TouchEvent& touch) {
  // Touches still arrive during the finale, until End unsubscribes, but they no longer vibrate.
  if (!isCompelted()) VibrationInitiator::Instance().QuickVibrate();
  if (const auto hit = CheckHit(touch.position)) {
    petals->OpenPetal(hit->node(), hit->point);
  } else {
    const Camera* camera = Eye::Instance().MainCamera();
    // A tap beside the husk has no hit point, so one is made at the husk's distance along the z
    // axis: a camera at z = -10 and petals at z = 2 give a depth of 12.
    const float depth = std::abs(camera->node()->position().z - petals->node()->position().z);
    petals->OpenNextPetal(camera->ScreenToWorldPoint({touch.position, depth}));
  }
  hint.HideTutorial();
  hint.ShowDelayTutorial();
}

}  // namespace eggshelf
