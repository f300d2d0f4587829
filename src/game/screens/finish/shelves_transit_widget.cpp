/*
 * Turns clicks on the two arrows into events with a short vibration, and scales each arrow in or
 * out on its own. The same arrows serve two screens by moving to the height of a marker.
 */
#include "game/screens/finish/shelves_transit_widget.h"

#include "engine/ui/button.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {
namespace {

constexpr float kArrowSeconds = 0.3f;

}  // namespace

void ShelvesTransitWidget::Created() {
  leftButton->OnClick.Subscribe(this, [this] {
    VibrationInitiator::Instance().QuickVibrate();
    OnLeftButtonClick();
  });
  rightButton->OnClick.Subscribe(this, [this] {
    VibrationInitiator::Instance().QuickVibrate();
    OnRightButtonClick();
  });
}

void ShelvesTransitWidget::ScaleArrow(Button* arrow, float scale, bool immediate) {
  // A show may follow a hide before it has ended; two scale tweens on one arrow would pull against
  // each other.
  tween::KillAll(arrow->node());
  // An arrow that is still shrinking leads nowhere.
  arrow->interactable = scale > 0;
  if (immediate) return arrow->node()->SetLocalScale(scale);
  tween::Scale(arrow->node(), scale, kArrowSeconds);
}

void ShelvesTransitWidget::MoveArrowsTo(const Node* height) {
  for (Node* arrow : {leftButton->node(), rightButton->node()}) {
    const Vec3 position = arrow->position();
    arrow->SetPosition({position.x, height->position().y, position.z});
  }
}

}  // namespace eggshelf
