// The hand that mimes gestures. Each function gives a node whose place is the fingertip's, and
// that starts its gesture over each time it is activated.
#pragma once

#include <vector>

#include "content/ui/kit.h"

namespace eggshelf {
class ITutorialScreen;
}

namespace eggshelf::ui {

/// `tilt` is in degrees counter-clockwise; at 0 the hand reaches up from straight below.
Node* AddTappingHand(Node* parent, const Place& place, float tilt = 24);
Node* AddHoldingHand(Node* parent, const Place& place);
/// Drags along a dotted way through points that are measured from its place.
Node* AddDraggingHand(Node* parent, const Place& place, const std::vector<Vec2>& way,
                      float seconds);
/// Gives the overlay a new hand, which drags straight between two pixels of the screen.
void AimDraggingHand(ITutorialScreen& overlay, Vec2 from, Vec2 to);
/// Its animator follows "time": the finger is down at `pressTime` and gone at 1.
Node* AddDrivenHand(Node* parent, float pressTime);

}  // namespace eggshelf::ui
