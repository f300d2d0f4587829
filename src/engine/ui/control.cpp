/*
 * Squeezes a control's face while a pointer holds it and lets it swing back on release. A press
 * needs the control and the groups above it to be interactable, but a release asks only for a face
 * out of its normal scale, so a control switched off in mid-press still recovers.
 */
#include "engine/ui/control.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"

namespace eggshelf {
namespace {

constexpr Vec3 kSqueeze{-0.05f, -0.11f, 0};
constexpr float kSpringSeconds = 0.3f;

}  // namespace

bool Control::IsInteractable() const {
  for (const Node* at = node(); at; at = at->parent()) {
    const CanvasGroup* group = at->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!face || !IsInteractable()) return;
  springing_.Stop();
  face->SetLocalScale(kOne + kSqueeze);
}

void Control::OnPointerUp(const PointerEvent&) {
  if (!face || face->localScale() == kOne) return;
  springing_.Stop();
  springing_ = StartSequence(SpringingBack());
}

void Control::Disabled() {
  if (face) face->SetLocalScale(kOne);
}

Sequence Control::SpringingBack() {
  // The factor is 1 at t = 0, so the swing starts from the pressed scale without a jump; at t =
  // 1/3 it is -2/3, a bulge.
  for (float t = 0; t < 1; t += Time::RealDelta() / kSpringSeconds) {
    face->SetLocalScale(kOne + kSqueeze * std::cos(t * 3 * kPi) * (1 - t));
    co_await NextFrame();
  }
  face->SetLocalScale(kOne);
}

}  // namespace eggshelf
