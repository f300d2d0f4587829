#pragma once

#include <vector>

#include "engine/platform/haptics.h"
#include "game/save/singleton.h"

namespace eggshelf {

enum class VibrationPalleteType {
  Default,
  CollectionProgress,
  BeachCut,
  PacketOpening,
  PhysalicWater,
  PokeballOpen,
  PrizeCut,
  RobloxOpen,
  SkullWater,
  CapsuleOpen,
  DragonFoil,
  StandartFoil,
  WaterGun,
  Hoover,
  RecycledMoney,
  FortuneWheel
};

/// How one kind of gesture feels. Only the spacing of the pulses reaches the motor.
struct VibrationPallete {
  VibrationPalleteType vibrationPalleteType = VibrationPalleteType::Default;
  int androidFrameDelay = 4;
  float androidIntensity = 0.5f;
  float androidSharpness = 0.1f;

  float FrameDelay() const { return static_cast<float>(androidFrameDelay); }
  float Intensity() const { return androidIntensity; }
  float Sharpness() const { return androidSharpness; }
};

/// Touch feedback: single pulses, and a pulsing that lasts while something is held. All of it is
/// silent until the player switches vibration on.
class VibrationInitiator : public Singleton<VibrationInitiator> {
 public:
  using VibrationPalleteType = eggshelf::VibrationPalleteType;
  using VibrationPallete = eggshelf::VibrationPallete;

  bool isActive = true;
  bool isOnAndroidEnabled = true;
  HapticType hapticType = HapticType::LightImpact;
  /// A type that is not listed takes the `Default` pallet.
  std::vector<VibrationPallete> vibrationPalletes = {{}};

  // One pulse. The motor has one strength for each kind of haptic, so the numbers change nothing.
  void Vibrate() { Pulse(hapticType); }
  void Vibrate(float /*intensity*/, float /*sharpness*/) { Vibrate(); }
  void QuickVibrate() { Vibrate(); }
  void QuickVibrate(float /*intensity*/, float /*sharpness*/) { Vibrate(); }
  void VibrateByType(HapticType) { Pulse(HapticType::LightImpact); }
  /// Ignored while an earlier run is in progress.
  void AmountOfQuickVibrate(int amount, float delay);

  /// Pulses until `StopVibration`, at the spacing of the type that started it.
  void UpdateVibrationByType(VibrationPalleteType type);
  void StopVibration();
  bool IsPulsing() const { return vibrationSequence_.IsRunning(); }

  // For callers that pace their own pulses by the quick pallet's `FrameDelay`.
  void SetCurrentQuickPallete(VibrationPalleteType type) { quickPallete_ = FindPallete(type); }
  void DiscardCurrentQuickPallete() { SetCurrentQuickPallete(VibrationPalleteType::Default); }
  /// Null until one has been set.
  const VibrationPallete* CurrentQuickVibratePallete() const { return quickPallete_; }
  /// Raises an error while there is no quick pallet.
  void QuickVibrateCurrentPallete();

  const std::vector<VibrationPallete>& VibrationPalletes() const { return vibrationPalletes; }

 private:
  void Setup() override { currentPallete_ = FindPallete(VibrationPalleteType::Default); }

  bool IsWanted() const;
  void Pulse(HapticType type);
  const VibrationPallete* FindPallete(VibrationPalleteType type) const;
  Sequence Pulsing(float period);
  Sequence Counting(int amount, float delay);

  const VibrationPallete* currentPallete_ = nullptr;
  const VibrationPallete* quickPallete_ = nullptr;
  SequenceHandle vibrationSequence_;
  SequenceHandle countedRun_;
};

}  // namespace eggshelf
