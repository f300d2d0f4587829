/*
 * Both functions make a thing a child of the interface camera and place it in local space, so it
 * follows that camera. The target is the canvas's plane distance along the forward axis, plus the
 * caller's offset.
 */
#include "game/screens/before_canvas.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {
namespace {

Node* InterfaceCamera() { return UIScreens::Instance().canvas->worldCamera->node(); }

Vec3 CanvasMiddle() { return kForward * UIScreens::Instance().canvas->planeDistance; }

}  // namespace

Node* PlaceBeforeCanvas(const Template& thing, Vec3 planeOffset, float scale) {
  Node* copy = Instantiate(thing, InterfaceCamera());
  copy->SetLocalPosition(CanvasMiddle() + planeOffset);
  copy->SetLocalScale(scale);
  return copy;
}

void ShowUpEgg(Node* egg, Vec3 planeOffset, float scale, float seconds) {
  // Comes before the tweens, whose target position and rotation are relative to the camera.
  egg->SetParent(InterfaceCamera());
  tween::LocalMove(egg, CanvasMiddle() + planeOffset, seconds);
  tween::LocalRotate(egg, kNoRotation, seconds);
  tween::Scale(egg, scale, seconds);
}

}  // namespace eggshelf
