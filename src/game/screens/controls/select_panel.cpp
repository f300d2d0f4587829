/*
 * Moves the marker between cards and fades its image and its new-panel group, each either at once
 * or by a tween.
 */
#include "game/screens/controls/select_panel.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"

namespace eggshelf {
namespace {

constexpr float kMoveSeconds = 0.2f;

}  // namespace

Image* SelectPanel::image() const { return node()->Get<Image>(); }

void SelectPanel::UpdatePosition(Vec3 position, bool immediate) {
  if (immediate) return node()->SetPosition(position);
  tween::Move(node(), position, kMoveSeconds);
  // Completed, not killed: the default curve ends at 0, which is the starting scale, so the next
  // dip does not begin from a half-shrunk node.
  scaleTweener_.Complete();
  scaleTweener_ = tween::Scale(node(), scaleChanger, kMoveSeconds).Ease(scaleCurve);
}

void SelectPanel::SetAs(ChoicPanelState state, bool immediate) {
  // `Clear` and `Unchoose` look the same here, as both give alpha 0.
  const float alpha = state == ChoicPanelState::Choose ? 1 : 0;
  fade_.Kill();
  if (immediate) {
    image()->color = WithAlpha(kWhite, alpha);
  } else {
    fade_ = tween::Fade(image(), alpha, kMoveSeconds);
  }
}

void SelectPanel::SetNewAs(bool state, bool immediate) {
  if (immediate) {
    newPanelGroup->alpha = state;
  } else {
    tween::Fade(newPanelGroup, state, 0.3f);
  }
}

}  // namespace eggshelf
