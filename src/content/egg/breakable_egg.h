// The makings of an egg that is broken piece by piece.
#pragma once

#include <string>
#include <vector>

#include "content/catalogue/set_look.h"
#include "content/models/model_nodes.h"
#include "engine/scene/layer.h"
#include "game/feedback/egg_part_sound.h"
#include "game/phases/egg_by_set.h"

namespace eggshelf {

class BreakableShell;
class ChocolateEgg;
class EggSpot;
class MeshCollider;

/// The layer of live egg parts, which is all that tools and shots should meet.
inline constexpr Layer kEggPartLayer = FreeLayer(0);
inline constexpr LayerMask kEggPartMask = MaskOf(kEggPartLayer);

/// Gives a shell its parts: one for each cell of a model cut by `fracture` or `voxels`. The shell
/// then flinches whenever one is knocked off. Gives the nodes of all pieces, as `AddPieces` does.
///
///   AddShellParts(*root->Add<VoxelEgg>(), "props/eggs#cubes");
std::vector<Node*> AddShellParts(BreakableShell& shell, const std::string& modelKey,
                                 const ModelLook& look = {});

/// A shell, still without parts. A ring one part wide cannot stand in it, and the last
/// `minimumCount` parts fall together.
ChocolateEgg* AddCrumblingEgg(Node* root, EggPartSound sound, int minimumCount);

/// Lets tools and shots meet a piece of a model, in the shape that it shows.
MeshCollider* MakeHittable(Node* piece);

/// A place under `holder` for the egg of whichever set is played.
EggBySet AddEggPlace(Node* holder);

/// The stand at the stage's egg centre. It keeps turning one way under a held tool, faster when
/// that is at a side, so that every part comes round wherever the finger rests.
EggSpot* AddEggSpot(Node* parent);

}  // namespace eggshelf
