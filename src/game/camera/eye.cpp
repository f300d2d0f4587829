#include "game/camera/eye.h"

namespace eggshelf {

Tween Eye::DoCamera(Ref<Camera> view, float duration, Ease ease, bool immediately) {
  cameraTweener_ = {};
  Camera* camera = MainCamera();
  const Pose pose = view->node()->pose();
  for (float Camera::*lens : {&Camera::fieldOfView, &Camera::nearClip, &Camera::farClip}) {
    if (immediately) {
      camera->*lens = (*view).*lens;
    } else {
      tween::Field(camera, &(camera->*lens), (*view).*lens, duration).Ease(ease);
    }
  }
  if (immediately) {
    node()->SetPose(pose);
  } else {
    // The position comes last, so that its callbacks see the whole view as it is this frame.
    tween::Rotate(node(), pose.rotation, duration).Ease(ease);
    cameraTweener_ = tween::Move(node(), pose.position, duration).Ease(ease);
  }
  return cameraTweener_;
}

void Eye::KillTweener(bool immediate) {
  if (immediate) cameraTweener_.Complete();
  cameraTweener_.Kill();
}

}  // namespace eggshelf
