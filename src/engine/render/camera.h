#pragma once

#include <optional>

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

enum class ClearMode { Color, Depth, Nothing };

/// Looks along its node's forward axis. Screen points are pixels of the 1080 x 1920 screen and
/// viewport points run from 0 to 1, both from the bottom left; their z is the distance in front of
/// the camera. A disabled camera draws nothing but still converts, which suits a reference view.
class Camera : public Component {
 public:
  Camera();

  /// The first active camera with `isMain`, or null.
  static Camera* Main();
  /// The active cameras in the order they draw.
  static std::vector<Camera*> AllActive();

  bool isMain = false;
  float fieldOfView = 60.f;  // degrees, vertical
  bool orthographic = false;
  float orthographicSize = 5.f;  // half the view's height
  float nearClip = 0.3f;
  float farClip = 200.f;
  float aspect = kScreenSize.x / kScreenSize.y;  // only contact sheets and tests use another
  LayerMask cullingMask = kAllLayers;
  int depth = 0;  // higher ones draw later
  ClearMode clearMode = ClearMode::Color;
  Color backgroundColor{1.f, 0.86f, 0.76f, 1.f};
  /// The part of the viewport (0 to 1) that something opaque in front leaves to be seen, when
  /// it leaves only a part: what lies wholly outside it is not drawn.
  std::optional<Rect> shownRect{};

  bool Sees(Layer layer) const { return InMask(layer, cullingMask); }

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  static Vec3 ScreenToViewportPoint(Vec3 screen);
  static Vec3 ViewportToScreenPoint(Vec3 viewport);

  /// Rays start on the near plane.
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

 private:
  /// Half the width and height of the view at a distance.
  Vec2 HalfSize(float distance) const;
};

}  // namespace eggshelf
