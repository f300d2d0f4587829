/*
 * Finds the cameras that are in use and converts points between the world, the viewport and the
 * screen. Conversions go through the viewport, and HalfSize gives them the view's extent at a
 * distance, for both kinds of projection. The matrices follow the same left-handed convention,
 * with z growing forwards.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/roster.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eggshelf {

Camera::Camera() { Service<Roster<Camera>>().Add(this); }

Camera* Camera::Main() {
  // Asked of the node, so that it is found from a creation hook that runs before its own.
  for (Camera* camera : Service<Roster<Camera>>().Members()) {
    if (camera->isMain && camera->enabled() && camera->node()->IsActiveInHierarchy()) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllActive() {
  std::vector<Camera*> cameras = Service<Roster<Camera>>().Members();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
  // Works on a copy of the roster; cameras of equal depth keep their order in it.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the node's rotation and position. Its scale is left out, so scaling the node
  // doesn't distort the view.
  return glm::translate(glm::mat4_cast(glm::conjugate(node()->rotation())), -node()->position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfSize(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = node()->InverseTransformDirection(world - node()->position());
  const Vec2 half = HalfSize(seen.z);
  // In perspective the view has no size at distance 0, and the division below would fail; the
  // middle stands in.
  if (half.y == 0) return {0.5f, 0.5f, seen.z};
  return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // From 0..1 to -1..1, then out to the view's edge: at 60 degrees and distance 10 the half width
  // is 5.77 * 0.5625 = 3.25, so x = 0.75 lies 1.62 to the right.
  const Vec3 seen{(Vec2(viewport) * 2.f - 1.f) * HalfSize(viewport.z), viewport.z};
  return node()->position() + node()->TransformDirection(seen);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Dividing z by 1 passes the distance through unchanged.
Vec3 Camera::ScreenToViewportPoint(Vec3 screen) { return screen / Vec3(kScreenSize, 1); }

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) { return viewport * Vec3(kScreenSize, 1); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 origin = ViewportToWorldPoint({viewport, nearClip});
  // Taken between two points of the view, so it holds for both projections; orthographic rays come
  // out parallel.
  return {origin, Normalized(ViewportToWorldPoint({viewport, farClip}) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / kScreenSize); }

Vec2 Camera::HalfSize(float distance) const {
  const float height =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {height * aspect, height};
}

}  // namespace eggshelf
