/*
 * Sends haptic pulses singly, in counted runs, or repeatedly until stopped. The counted and the
 * repeating run have separate handles, so StopVibration leaves a counted run going. Every pulse
 * passes through Pulse, which checks the switches each time, so turning vibration off silences a
 * run without ending it.
 */
#include "game/feedback/vibration_initiator.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/save/player_data.h"

namespace eggshelf {

void VibrationInitiator::AmountOfQuickVibrate(int amount, float delay) {
  if (!countedRun_.IsRunning()) countedRun_ = StartSequence(Counting(amount, delay));
}

void VibrationInitiator::UpdateVibrationByType(VibrationPalleteType type) {
  if (!IsWanted() || (currentPallete_ && currentPallete_->vibrationPalleteType == type)) return;
  currentPallete_ = FindPallete(type);
  if (!isOnAndroidEnabled || !currentPallete_ || IsPulsing()) return;
  Log("upd");
  // The frame delay becomes seconds using the current frame's length: 4 frames at 1/60 s give
  // about 0.067 s.
  vibrationSequence_ = StartSequence(Pulsing(Time::Delta() * currentPallete_->FrameDelay()));
}

void VibrationInitiator::StopVibration() {
  vibrationSequence_.Stop();
  // Forgetting the pallet lets the same type start pulsing again.
  currentPallete_ = nullptr;
}

void VibrationInitiator::QuickVibrateCurrentPallete() {
  if (!quickPallete_) throw Error("no quick vibration pallet has been set");
  Vibrate();
}

bool VibrationInitiator::IsWanted() const {
  return isActive && PlayerData::Instance().settings.Value.isVibrationEnable;
}

void VibrationInitiator::Pulse(HapticType type) {
  if (IsWanted() && isOnAndroidEnabled) Service<Haptics>().Play(type);
}

// The result points into vibrationPalletes, so changing that list can leave the stored pallets
// dangling.
const VibrationPallete* VibrationInitiator::FindPallete(VibrationPalleteType type) const {
  const auto found =
      std::ranges::find(vibrationPalletes, type, &VibrationPallete::vibrationPalleteType);
  if (found != vibrationPalletes.end()) return &*found;
  // Stopping at Default keeps the fallback from recursing forever when that is not listed either.
  return type == VibrationPalleteType::Default ? nullptr
                                               : FindPallete(VibrationPalleteType::Default);
}

Sequence VibrationInitiator::Pulsing(float period) {
  Log("{}", period);
  while (true) {
    Vibrate();
    co_await Seconds(period);
  }
}

Sequence VibrationInitiator::Counting(int amount, float delay) {
  for (int i = 0; i < amount; ++i) {
    QuickVibrate();
    // The last pulse is followed by a wait too, so 3 pulses at 0.1 s block new runs for about 0.3
    // s.
    co_await Seconds(delay);
  }
}

}  // namespace eggshelf
