#pragma once

#include "game/phases/crash/shooter_crash_phase.h"

namespace eggshelf {

/// The part flies off with the shot itself.
class PistolsCrashPhase : public ShooterCrashPhase {
 public:
  PistolsCrashPhase() { finale.playsSound = false; }

  Ref<ParticleSystem> hitFx;

 private:
  void Strike(const PartHit& hit) override;
  void PresentCapsule() override { TurnCapsule(); }
};

/// The same, with a sound, and a capsule that grows to its size.
class RoboPistolsCrashPhase : public ShooterCrashPhase {
 public:
  RoboPistolsCrashPhase() : ShooterCrashPhase(EggBySet::PlacePose::ScaledAndTurned) {}

  Ref<ParticleSystem> hitFx;
  std::shared_ptr<SoundData> hitSound;
  Vec3 capsuleEndScale = kOne;

 private:
  void Strike(const PartHit& hit) override;
  void PresentCapsule() override;
};

/// The part flies off when the bolt arrives.
class StaffCrashPhase : public ShooterCrashPhase {
 public:
  StaffCrashPhase()
      : ShooterCrashPhase(EggBySet::PlacePose::ScaledAndTurned, ModelSetType::Bandits) {}

  Template hitFx;
  std::shared_ptr<SoundData> hitSound;
  Vec3 capsuleEndScale = kOne;

 private:
  void Strike(const PartHit& hit) override;
  void PresentCapsule() override;
};

/// A snowball bursts on the part, and takes a neighbour with it.
class SnowmanCrashPhase : public ShooterCrashPhase {
 public:
  Template snowballFx;
  std::shared_ptr<SoundData> hitSound;
  int destroyChocolateFriends = 1;
  Vec3 capsuleEndScale = kOne;

 private:
  void Strike(const PartHit& hit) override;
  void PresentCapsule() override;
};

/// An arrow sticks in the part, and flies off with it and a neighbour.
class CrossbowsCrashPhase : public ShooterCrashPhase {
 public:
  Ref<ParticleSystem> hitFx;
  std::shared_ptr<SoundData> hitSound;
  int destroyChocolateFriends = 1;

 private:
  void Strike(const PartHit& hit) override;
  void PresentCapsule() override { TurnStandBack(); }
};

}  // namespace eggshelf
