#pragma once

#include "engine/core/curve.h"
#include "game/streams/sauce_flow.h"

namespace eggshelf {

/// The cross-section of a stroke, and its thickness over the five points at either end, from 0 at
/// the tip to 1.
struct SauceShapeData : ShapeData {
  Curve beginCapCurve;
  Curve endCapCurve;
};

/// A stroke of sauce that grows on the surface where a `SauceFlow` lands. Each hit that it is given
/// must have its `shapeData` filled in.
class Sauce : public Component {
 public:
  struct Particle {
    Vec3 localPosition = kZero;
    float volume = 0;
    // The stroke's frame there; the first two points have none.
    Vec3 tangent = kZero;
    Vec3 normal = kZero;
    Vec3 binormal = kZero;
  };

  /// Sticks to what was hit, and takes the look of the stream.
  void Begin(const SauceFlow::FlowRaycastHit& hit);
  /// Adds a point, unless the last one is too near.
  void PopulateSauce(const SauceFlow::FlowRaycastHit& hit);
  /// Sets solid; a stroke of a single point is removed.
  void End(const SauceFlow::FlowRaycastHit& hit);
  void PopulateMesh(const SauceShapeData& shapeData);

  Ref<Collider> attachCollider() const { return attachCollider_; }
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  bool CanAdd(Vec3 localPoint) const;

  Ref<Collider> attachCollider_;
  std::vector<Particle> particles_;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace eggshelf
