// Shells, and the look of what is inside them.
#pragma once

#include <string>

namespace eggshelf {

class BreakableShell;
class Node;
struct SetLook;

inline constexpr char kFillings[] = "props/fillings";

/// What the set's crash variant begins with, in a draw or two and out of any tool's reach.
Node* AddStillFilling(Node* parent, const SetLook& set);
/// The nest around a capsule that stands at its origin, with a child for each stick.
Node* AddNest(Node* parent);

/// As `AddShellParts`, in the set's coats. Every piece that is no cell is put on the nearest one.
void AddCoatedShell(BreakableShell& shell, const std::string& modelKey, const SetLook& set);

}  // namespace eggshelf
