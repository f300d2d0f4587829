#include "game/feedback/feedback_guard.h"

#include "engine/scene/world.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {
namespace {

struct GuardOnDuty {
  Ref<FeedbackGuard> guard;
};

}  // namespace

FeedbackGuard::~FeedbackGuard() {
  if (World::Exists()) End();
}

void FeedbackGuard::Begin() {
  Ref<FeedbackGuard>& onDuty = Service<GuardOnDuty>().guard;
  if (onDuty && onDuty != this) onDuty->End();
  onDuty = this;
}

void FeedbackGuard::End() {
  auto* onDuty = World::Current().Find<GuardOnDuty>();
  if (!onDuty || onDuty->guard != this) return;
  onDuty->guard = nullptr;
  if (auto* vibration = VibrationInitiator::Find()) vibration->StopVibration();
  // When the whole scene goes, the sources may be gone before the facade is.
  if (Sound* sound = Sound::Find(); sound && !sound->IsDoomed()) {
    sound->StopAndClearHoldSource();
    sound->PhaseEnd();
  }
}

}  // namespace eggshelf
