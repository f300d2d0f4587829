#include "game/screens/controls/curtain.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace eggshelf {

void Curtain::LateUpdate() {
  if (!IsOpaque()) return Raise();
  // Between a hole and none, what was done for the other is undone first.
  if (hole ? !blinded_.empty() : !narrowed_.empty()) Raise();
  const Camera* own = node()->GetInParent<Canvas>()->worldCamera;
  for (Camera* camera : Camera::AllActive()) {
    // One that sees nothing is blinded already, maybe by another curtain.
    if (camera->depth >= own->depth || camera->cullingMask == 0) continue;
    if (!hole) {
      blinded_.emplace_back(camera, std::exchange(camera->cullingMask, 0));
      continue;
    }
    const bool isNarrowed = std::ranges::count(narrowed_, camera, &Ref<Camera>::get) > 0;
    // One that looks through another curtain's hole keeps it.
    if (camera->shownRect && !isNarrowed) continue;
    camera->shownRect = hole;
    if (!isNarrowed) narrowed_.emplace_back(camera);
  }
}

bool Curtain::IsOpaque() const {
  for (const Node* above = node(); above; above = above->parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && group->alpha < 1) return false;
  }
  return true;
}

void Curtain::Raise() {
  for (const auto& [camera, cullingMask] : std::exchange(blinded_, {})) {
    if (camera) camera->cullingMask = cullingMask;
  }
  for (const Ref<Camera>& camera : std::exchange(narrowed_, {})) {
    if (camera) camera->shownRect.reset();
  }
}

}  // namespace eggshelf
