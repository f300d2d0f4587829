#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"

namespace eggshelf {

class Collider;
class SauceFlow;
struct SauceShapeData;

/// Where a stream meets a surface.
struct WaterRaycastHit {
  bool isHit = false;
  Vec3 hitPoint = kZero;
  Vec3 hitNormal = kZero;
  Ref<SauceFlow> flow;
  /// For whoever lays a `Sauce` there to fill in.
  std::shared_ptr<const SauceShapeData> shapeData;
  Ref<Collider> collider;

  /// Takes the first hit on the way between two points of the world, if there is one.
  bool CastBetween(Vec3 from, Vec3 to, LayerMask mask = kRaycastLayers);
};

/// A stream that can tell where it lands.
class IWaterRaycast {
 public:
  virtual ~IWaterRaycast() = default;

  virtual bool IsActive() const = 0;
  virtual bool Raycast(WaterRaycastHit& flowHit) = 0;
};

}  // namespace eggshelf
