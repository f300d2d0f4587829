#include "game/screens/controls/curtain.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace eggshelf {

void Curtain::LateUpdate() {
  if (!IsOpaque()) return Raise();
  if (camera_) return;
  Camera* camera = Camera::Main();
  // One that sees nothing is another curtain's.
  if (!camera || camera->cullingMask == 0) return;
  camera_ = camera;
  cullingMask_ = std::exchange(camera->cullingMask, 0);
}

bool Curtain::IsOpaque() const {
  for (const Node* above = node(); above; above = above->parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && group->alpha < 1) return false;
  }
  return true;
}

void Curtain::Raise() {
  if (camera_) camera_->cullingMask = cullingMask_;
  camera_ = nullptr;
}

}  // namespace eggshelf
