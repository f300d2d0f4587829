#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace eggshelf {

/// Draws a mesh at its node's pose.
class MeshRenderer : public Renderer {
 public:
  MeshPtr sharedMesh;

  /// This renderer's own mesh, to edit: the shared one is replaced by a copy when first asked for.
  std::shared_ptr<Mesh> mesh();

  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  std::weak_ptr<Mesh> ownMesh_;
};

/// Makes `node` show `mesh`.
MeshRenderer* AddMesh(Node* node, MeshPtr mesh, MaterialPtr material);

}  // namespace eggshelf
