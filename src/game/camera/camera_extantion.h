// Conversions between the world, a camera, the viewport, the screen and a canvas.
#pragma once

#include "engine/core/math.h"

namespace eggshelf {

class Camera;
class Canvas;
class RectTransform;

namespace CameraExtantion {

/// In the camera's frame.
Vec3 WorldToLocal(const Camera& camera, Vec3 position);
/// From the camera's frame to clip space; z stays the depth, here and in what follows.
Vec3 Project(Vec3 position, float fieldOfView, float aspect);
Vec3 ClipSpaceToViewport(Vec3 position);
Vec3 WorldToViewport(const Camera& camera, float aspect, Vec3 position);
Vec3 WorldToScreenPos(const Camera& camera, float width, float height, Vec3 position);
/// With y measured from the top.
Vec3 WorldToGUIPos(const Camera& camera, float width, float height, Vec3 position);
/// In the rectangle's own space; the screen point itself when the camera cannot see its plane.
Vec3 WorldToScreenSpace(const Camera& camera, Vec3 position, const RectTransform& area);

/// These three are relative to the canvas's centre. No camera means the main one.
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 position, const Camera* camera = nullptr);
Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition);

/// Where to put an element of the canvas so that it covers a point that `worldCamera` shows.
Vec3 WorldPositionToScreenSpaceCameraPosition(const Camera& worldCamera, const Canvas& canvas,
                                              Vec3 position);

}  // namespace CameraExtantion
}  // namespace eggshelf
