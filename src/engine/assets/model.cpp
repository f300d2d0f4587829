/*
 * Finds a piece by linear search and returns a reference into `pieces`, valid only while that
 * vector stays unchanged.
 */
#include "engine/assets/model.h"

#include "engine/core/error.h"

namespace eggshelf {

const ModelPiece& Model::Piece(std::string_view name) const {
  const auto piece = std::ranges::find(pieces, name, &ModelPiece::name);
  if (piece == pieces.end()) throw Error("the model has no piece named \"{}\"", name);
  return *piece;
}

}  // namespace eggshelf
