#pragma once

namespace eggshelf {

class Node;
struct Palette;

/// The podium whose top is at `stage::kToySpot`, for a parent at the world's origin. The node that
/// it gives stands on the floor.
Node* AddToyStand(Node* parent, const Palette& palette);

}  // namespace eggshelf
