// What some wrappers hold in place of a chocolate egg. The foil variant that uncovers one and the
// crash variant that begins with it both build it here. Each is a new child, about its own origin.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eggshelf {

class Node;
class RigidBody;
struct SetLook;

inline constexpr char kPumpkinProps[] = "props/pumpkin";
inline constexpr char kGardenProps[] = "props/garden";
inline constexpr char kDessertProps[] = "props/dessert";

/// The size at which the grown husk is handed over.
inline constexpr float kGrownHuskScale = 0.88f;
/// The cake as it is handed over; unturned, it shows its last three pieces.
inline constexpr Vec3 kCakeAngles{0, 180, 0};

/// An open kettle, tipped so that its brew is seen. Its children are its pieces and the "brew".
Node* AddKettle(Node* parent, const SetLook& set);
/// Its children are its pieces.
Node* AddCake(Node* parent, const SetLook& set);

/// Makes each piece a body that, once loose, tumbles away from its parent's axis at that speed.
std::vector<Ref<RigidBody>> MakeLoose(const std::vector<Node*>& pieces, float mass, float speed);
/// The cells of a shell about its origin that lie above `height` and within `radius` of its axis.
std::vector<Node*> CellsOnTop(const Node* shell, float height, float radius);

}  // namespace eggshelf
