// A puffy foil packet with crimped ends, upright about its middle.
#pragma once

namespace eggshelf {

class DeformedRenderer;
class Node;
struct SetLook;

/// Closed, in one draw.
Node* AddClosedPacket(Node* parent, const SetLook& set, bool isLight);

/// As `amount` goes from 0 to 1 the strip is torn off the top from left to right, and the bag
/// gapes.
struct TearablePacket {
  TearablePacket(Node* parent, const SetLook& set);

  DeformedRenderer* strip = nullptr;
  DeformedRenderer* bag = nullptr;
};

}  // namespace eggshelf
