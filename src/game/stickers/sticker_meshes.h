// Smaller forms of a projected sticker.
#pragma once

#include "engine/render/mesh.h"

namespace eggshelf {

/// What is worth storing of a decal: positions, normals and uvs, with equal vertices shared.
Mesh WeldedSticker(const Mesh& decal);

/// A net of at most `cells` by `cells` squares laid over the front of a stored sticker. Where that
/// ends at the toy's outline, the net is drawn in to it.
Mesh CoarseSticker(const Mesh& sticker, int cells);

}  // namespace eggshelf
