#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/properties.h"
#include "engine/core/math.h"

namespace eggshelf {

struct Mesh;

/// One named place in a model, usually with a mesh.
struct ModelPiece {
  std::string name;
  int parent = -1;  // An earlier piece of the model, or -1 for the model itself.
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Mesh> lightMesh;  // Optional: the same with far fewer triangles.
  std::vector<int> neighbours;            // Of a shell's cell: the pieces that it touches.
  std::vector<Vec3> hull;  // Of a shell's cell: a few points whose convex hull holds it.
  Properties properties;
};

/// A tree of pieces as baked from a recipe: a toy, a prop, a shell.
struct Model {
  std::vector<ModelPiece> pieces;
  Properties properties;

  /// The first piece of that name; an error when there is none.
  const ModelPiece& Piece(std::string_view name) const;
};

}  // namespace eggshelf
