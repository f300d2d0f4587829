// Baked models as nodes of the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/model.h"
#include "engine/render/material.h"

namespace eggshelf {

class Node;

struct ModelLook {
  /// For every piece. Without it a piece gets `SharedMaterial` of the properties `material`,
  /// `texture` and `relief`: its own, else those of the nearest piece above it, else the model's.
  MaterialPtr material{};
  /// Shows the light meshes where there are any.
  bool isLight = false;
  bool receivesShadows = false;
  bool castsShadows = true;
};

/// A new child of `parent`, named after the model, that holds its pieces:
/// `AddModel(root, "props/hammer")->Find("head")`.
Node* AddModel(Node* parent, const std::string& key, const ModelLook& look = {});

/// Adds a node for each piece below `root`, with a `MeshRenderer` if it has a mesh. The result is
/// in the order of `model.pieces`, which is what a piece's neighbours count by.
std::vector<Node*> AddPieces(Node* root, const Model& model, const ModelLook& look = {});

/// The one material of that shader, picture and normal map. It is shared: clone it to change it.
MaterialPtr SharedMaterial(const std::string& shader = "Toon", const std::string& textureKey = {},
                           const std::string& reliefKey = {});

}  // namespace eggshelf
