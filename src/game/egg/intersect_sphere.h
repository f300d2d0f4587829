#pragma once

#include "engine/render/guides.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

/// A probe in the front of an egg, which tells when that side has been cleared.
class IntersectSphere : public Component, public HasGuides {
 public:
  float radius = 0.5f;
  LayerMask layerMask = kRaycastLayers;

  bool IsIntersectSmth() const { return isIntersectSmth_; }
  void DrawGuides(Guides& guides) const override;

 private:
  void Update() override;

  bool isIntersectSmth_ = true;
};

}  // namespace eggshelf
