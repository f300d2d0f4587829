#pragma once

#include "engine/tween/tween.h"
#include "game/streams/sauce_detail.h"
#include "game/streams/shape_data.h"
#include "game/streams/stream_skin.h"
#include "game/streams/water_raycast.h"

namespace eggshelf {

/// Poured sauce: a rope that hangs from its node. It shows only as far as the last `Raycast` got,
/// so whoever pours it must call that every frame.
class SauceFlow : public StreamSkin, public IWaterRaycast {
 public:
  struct Particle {
    Vec3 velocity = kZero;  // The step to the next one.
    Vec3 position = kZero;
    Vec3 localPosition = kZero;
    float volume = 0;
    float isNotHit = 0;  // 1 up to the surface, 0 beyond it.
  };

  /// The outlines of a trickle and of the full stream; they have as many points as each other.
  struct Shape {
    ShapeData shapeDataMin;
    ShapeData shapeDataMax;

    Vec2 GetVertex(size_t i, float n) const {
      return Lerp(shapeDataMin.vertices[i], shapeDataMax.vertices[i], n);
    }
  };

  struct FlowRaycastHit : WaterRaycastHit {
    Particle particle;  // The first one beyond the surface.
  };

  int maxParticles = 10;  // Read when it is created.
  float valve = 0;
  float flowSize = 0.009f;
  /// From the nozzle to the far end.
  std::vector<Shape> shapeData = std::vector<Shape>(2);
  std::vector<SauceDetailLayer> detailLayers;
  bool isActive = true;

  /// The rope winds around its own axis. Phases are in radians.
  bool enableVortex = false;
  float vortexRadius = 0.04f;
  float startVortexPeriod = 0;
  float vortexSpeed = 0.1f;  // A frame.
  float vortexRate = 0.7f;   // From one particle to the next.

  Tween DoValve(float to, float duration) { return tween::Field(this, &valve, to, duration); }

  bool IsActive() const override { return isActive; }
  /// Finds the first surface along the rope, and cuts the rope there.
  bool Raycast(FlowRaycastHit& flowHit, LayerMask mask);
  bool Raycast(WaterRaycastHit& flowHit) override;
  /// Ray i leads from particle i - 1 to particle i; the first is all zero.
  std::vector<Ray> CreateRays() const;

  const std::vector<Particle>& particles() const { return particles_; }
  /// One for each of `detailLayers`.
  const std::vector<Ref<SauceDetail>>& details() const { return details_; }

 private:
  void Created() override;
  void Update() override;

  void PupulateParticles();
  void Follow(Particle& particle, const Particle& leader, float vortexPhase) const;
  void PopulateMesh();

  std::vector<Particle> particles_;
  std::vector<Ref<SauceDetail>> details_;
  float vortexPeriod_ = 0;
};

}  // namespace eggshelf
