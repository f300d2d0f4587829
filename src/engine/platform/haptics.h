#pragma once

#include <functional>

namespace eggshelf {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};

/// Short pulses of the device's vibration motor. Without a motor they are only counted.
class Haptics {
 public:
  void Play(HapticType type);

  int playedCount() const { return playedCount_; }
  HapticType lastPlayed() const { return lastPlayed_; }

  /// Runs the motor at a strength of 0 to 1; set by the window when the device has one.
  std::function<void(float strength, int milliseconds)> motor;

 private:
  int playedCount_ = 0;
  HapticType lastPlayed_ = HapticType::None;
};

}  // namespace eggshelf
