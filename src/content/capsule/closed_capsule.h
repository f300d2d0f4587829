// The capsules as they lie in the egg: upright about their node, 1.4 tall and 1.05 wide.
#pragma once

namespace eggshelf {

class Node;
class RocketWickController;
struct Palette;
struct SetLook;

/// The capsule of that set, whichever variant it plays, as a new child.
Node* AddClosedCapsule(Node* parent, const SetLook& set);

/// Has the pieces "cup" and "lid".
Node* AddStandardCapsule(Node* parent, const Palette& palette);
/// Has the piece "fuse", whose own material takes "_UVFillAmount".
Node* AddRocket(Node* parent, const Palette& palette);
/// Lets a rocket's fuse burn and grow. Null for a capsule that has none.
RocketWickController* AddWick(Node* capsule);
/// All its cubes in one mesh.
Node* AddVoxelCapsule(Node* parent, const Palette& palette);
/// The same, with a child for each cube.
Node* AddLooseVoxels(Node* parent, const Palette& palette);

}  // namespace eggshelf
