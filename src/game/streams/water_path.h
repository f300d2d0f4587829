#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

struct WaterParticle {
  float time = 0;  // Along the arc: 0 at the nozzle, 1 at the target.
  Vec3 localPosition = kZero;
  Vec3 worldPosition = kZero;
  float size = 1;
};

class IWaterRender {
 public:
  virtual ~IWaterRender() = default;

  virtual void PopulateMesh(const std::vector<WaterParticle>& particles) = 0;
};

/// One shot of water: a short train of particles on an arc from its node to a target. Every frame
/// it hands the train to the `IWaterRender`s on and below its node. Points are in its own space.
class WaterPath : public Component {
 public:
  float Time = 0;       // From 0, not yet out of the nozzle, to 1, wholly arrived.
  Vec3 Target = kZero;  // In the world.
  /// How far the arc's control point is raised; less for a target nearer than the distance below.
  float height = 1;
  float heightFactorDisctance = 1;
  float currentBezierDistance = 1;  // The length that `GetPointByDistance` takes the arc to have.
  int count = 10;
  float density = 0.2f;  // About the train's length.

  /// The straight distance to the target.
  float LineLenght() const;
  bool IsEnd() const { return Time >= 1 || Approximately(Time, 1); }
  /// The train's tail is clear of the nozzle.
  bool IsAllCreateted() const;

  Vec3 GetYPoint() const;
  Vec3 GetPointByTime(float t) const;
  Vec3 GetPointByDistance(float distance) const;
  /// Measured in steps of `density`, without the last one.
  float GetLenght() const;

  void PopulateParticles();
  /// From the head to the tail.
  const std::vector<WaterParticle>& particles() const { return particles_; }

 private:
  void Enabled() override;
  void Update() override { PopulateParticles(); }

  Vec3 LocalTarget() const;
  WaterParticle CreateParticle(float t) const;

  std::vector<WaterParticle> particles_;
  std::vector<Ref<IWaterRender>> renderers_;
};

}  // namespace eggshelf
