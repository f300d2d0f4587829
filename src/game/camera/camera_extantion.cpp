/*
 * Carries points between coordinate spaces in small steps. One chain works from explicit camera
 * values: camera frame, clip space, viewport, screen, then GUI. The other functions ask a Camera
 * for the projection and finish on a canvas or rectangle.
 */
#include "game/camera/camera_extantion.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf::CameraExtantion {

Vec3 WorldToLocal(const Camera& camera, Vec3 position) {
  return camera.node()->InverseTransformDirection(position - camera.node()->position());
}

Vec3 Project(Vec3 position, float fieldOfView, float aspect) {
  // The field of view is vertical, as aspect divides x alone. At 90 degrees and depth 10 the zoom
  // is 0.1, so y = 10 lands on 1, the upper edge. The depth must not be 0; a negative one, behind
  // the camera, mirrors x and y, which the returned z reveals.
  const float zoom = 1 / std::tan(fieldOfView * kDegToRad / 2) / position.z;
  return {zoom / aspect * position.x, zoom * position.y, position.z};
}

// Maps -1 to 0, 0 to 0.5 and 1 to 1.
Vec3 ClipSpaceToViewport(Vec3 position) { return {0.5f + 0.5f * Vec2(position), position.z}; }

Vec3 WorldToViewport(const Camera& camera, float aspect, Vec3 position) {
  return ClipSpaceToViewport(Project(WorldToLocal(camera, position), camera.fieldOfView, aspect));
}

Vec3 WorldToScreenPos(const Camera& camera, float width, float height, Vec3 position) {
  return WorldToViewport(camera, width / height, position) * Vec3{width, height, 1};
}

Vec3 WorldToGUIPos(const Camera& camera, float width, float height, Vec3 position) {
  const Vec3 screen = WorldToScreenPos(camera, width, height, position);
  // Flips y: at a height of 1080, a screen y of 1000 becomes 80.
  return {screen.x, height - screen.y, screen.z};
}

Vec3 WorldToScreenSpace(const Camera& camera, Vec3 position, const RectTransform& area) {
  const Vec2 screen(camera.WorldToScreenPoint(position));
  return {area.Meet(camera.ScreenPointToRay(screen)).value_or(screen), 0};
}

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 position, const Camera* camera) {
  const Ref<const Camera> viewer = camera ? camera : Camera::Main();
  return ViewportToCanvasPosition(canvas, viewer->WorldToViewportPoint(position));
}

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition) {
  // The viewport's centre is 0.5, hence the subtraction: on a canvas 1000 wide, x = 0.75 gives
  // 250.
  return {(Vec2(viewportPosition) - 0.5f) * RectTransform::Of(canvas.node())->size(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition) {
  return ViewportToCanvasPosition(canvas, {Vec2(screenPosition) / kScreenSize, 0});
}

Vec3 WorldPositionToScreenSpaceCameraPosition(const Camera& worldCamera, const Canvas& canvas,
                                              Vec3 position) {
  // Goes by way of the screen point, which the world camera and the canvas have in common. The
  // depth is dropped, so the canvas decides how far away the result lies.
  return canvas.ScreenToWorld(Vec2(worldCamera.WorldToScreenPoint(position)));
}

}  // namespace eggshelf::CameraExtantion
