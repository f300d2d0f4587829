#pragma once

#include <memory>

#include "game/feedback/feedback_guard.h"
#include "game/feedback/vibration_initiator.h"
#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/egg_by_set.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/phases/foil/egg_ride.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ParticleSystem;
class Pokeball;
class Renderer;
class SoundData;

/// The wrapper opens while a finger is held anywhere, and closes again if that lets go too soon.
class HoldFoilPhase : public Component, public IFoilPhase {
 public:
  Ref<Camera> phaseView;
  Ref<Pokeball> pokeball;
  Ref<Node> eggSpot;
  /// Holds the egg's place. It is authored on the stand, and rides in the wrapper until that opens.
  Ref<Node> chocolateEggTransform;
  // Whole openings a second.
  float animationSpeedRise = 3;
  float animationSpeedDrop = 3;
  float openDetectTime = 0.9f;  // From here on it opens by itself.
  float delayToResetChocolateEgg = 0;
  VibrationPalleteType vibrationType;
  std::vector<Ref<Renderer>> renderers;
  Ref<ParticleSystem> holdFx, openFx;
  std::shared_ptr<SoundData> holdSound, openSound;
  EggBySet egg;
  EggArrival arrival;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 protected:
  explicit HoldFoilPhase(VibrationPalleteType vibration) : vibrationType(vibration) {}

  /// The set's foil materials that one of `renderers` takes.
  virtual std::vector<int> FoilEntriesOf(size_t renderer) const = 0;
  virtual void OnOpenDetected() {}
  virtual Sequence GetLoot();

 private:
  void Update() override;

  void InitializeFoilMaterial();
  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);
  void StopHoldFx();
  void DetectOpen();
  void FinishOpening();
  Sequence SetingChocolateToEggPoint();

  bool isHolding_ = false;
  bool isCapsuleOpenDetected_ = false;
  bool isCapsuleFullOpen_ = false;
  EggRide ride_;
  FeedbackGuard feedback_;
};

/// A packet that is torn open.
class PacketFoilPhase : public HoldFoilPhase {
 public:
  PacketFoilPhase() : HoldFoilPhase(VibrationPalleteType::PacketOpening) {}

 private:
  std::vector<int> FoilEntriesOf(size_t renderer) const override;
};

/// A ball that unfolds.
class PokeballFoilPhase : public HoldFoilPhase {
 public:
  PokeballFoilPhase() : HoldFoilPhase(VibrationPalleteType::BeachCut) {}

 private:
  std::vector<int> FoilEntriesOf(size_t renderer) const override;
};

/// A heap of blocks that bursts; the wrapper's node also carries a `RobloxPhysic`.
class RobloxFoilPhase : public HoldFoilPhase {
 public:
  RobloxFoilPhase() : HoldFoilPhase(VibrationPalleteType::RobloxOpen) {}

 private:
  std::vector<int> FoilEntriesOf(size_t renderer) const override;
  void OnOpenDetected() override;
  Sequence GetLoot() override;
};

}  // namespace eggshelf
