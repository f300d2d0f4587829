#pragma once

#include <span>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace eggshelf {

/// A strip through points that always faces the camera. Without a material it has soft sides.
class RibbonRenderer : public Renderer {
 public:
  float width = 0.1f;
  /// Both run from the first point (a trail's head) at 0 to the last at 1.
  Curve widthCurve = Curve::Constant(1);
  Gradient colorGradient;

 protected:
  void AddRibbon(std::span<const Vec3> worldPoints, const Camera& camera, std::vector<Draw>& draws);

 private:
  Mesh mesh_;
  Material plain_{"Trail"};
};

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;

  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;
};

/// A ribbon along the way that its node has come. Disabling it forgets that way.
class TrailRenderer : public RibbonRenderer {
 public:
  TrailRenderer() { widthCurve = Curve::Linear(1, 0); }

  float time = 0.3f;  // Seconds until a point is gone.
  float minVertexDistance = 0.05f;
  bool emitting = true;

  void Clear() { marks_.clear(); }
  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void Disabled() override { Clear(); }
  void LateUpdate() override;

  std::vector<Mark> marks_;  // Newest first.
};

}  // namespace eggshelf
