#pragma once

#include "engine/tween/tween.h"
#include "game/streams/shape_data.h"
#include "game/streams/stream_skin.h"

namespace eggshelf {

/// A jet of water along its node's forward axis. Its particles live in the world, so the jet sags
/// and trails behind a moving nozzle, and it grows and dries up from the nozzle outwards.
class WaterFlow : public StreamSkin {
 public:
  struct Particle {
    Vec3 velocity = kZero;
    Vec3 position = kZero;
    Vec3 localPosition = kZero;
    float volume = 0;  // The valve when it left.
  };

  int maxParticles = 10;    // At least 2.
  float valve = 0;          // From 0, closed, to 1.
  float flowForce = 0.5f;   // World units a second out of the open nozzle.
  float flowSize = 0.009f;  // The radius at full volume, in the node's units.
  ShapeData shape;

  Tween DoValve(float to, float duration) { return tween::Field(this, &valve, to, duration); }

  /// The first stays at the nozzle; the others follow from the newest to the oldest.
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void Update() override;

  void PupulateParticles();
  void Emit();
  void PopulateMesh();

  std::vector<Particle> particles_;
};

}  // namespace eggshelf
