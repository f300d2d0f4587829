// The bytes of a ".sticker" file: a header with the positions, then a chunk for each further
// channel and sub-mesh. Players' files outlive the game's versions, so the layout never changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/mesh.h"

namespace eggshelf {

std::string EncodeStickerFile(const Mesh& mesh);

/// Raises an error that says what is wrong with a damaged file. Passes over the chunks that a
/// `Mesh` has no place for: its name, bones and blend shapes.
Mesh DecodeStickerFile(std::string_view bytes);

}  // namespace eggshelf
