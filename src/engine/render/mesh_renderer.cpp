/*
 * Turns a mesh and its material slots into draws, and hands out a private copy of the mesh on
 * request.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/node.h"

namespace eggshelf {

std::shared_ptr<Mesh> MeshRenderer::mesh() {
  std::shared_ptr<Mesh> own = ownMesh_.lock();
  // Assigning another mesh to `sharedMesh` breaks the match, so the next call copies again.
  if (own && own == sharedMesh) return own;
  own = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
  ownMesh_ = own;
  sharedMesh = own;
  return own;
}

Bounds MeshRenderer::bounds() const {
  if (!sharedMesh || sharedMesh->bounds.IsEmpty()) return Renderer::bounds();
  return sharedMesh->bounds.Transformed(node()->matrix());
}

void MeshRenderer::CollectDraws(const Camera&, std::vector<Draw>& draws) {
  if (!sharedMesh) return;
  const int last = std::max<int>(sharedMesh->subMeshes.size(), 1) - 1;
  for (int slot = 0; slot < std::ssize(sharedMaterials); ++slot) {
    if (!sharedMaterials[slot]) continue;
    draws.push_back(MakeDraw(*sharedMesh, *sharedMaterials[slot]));
    // With 2 sub-meshes and 3 materials the slots draw sub-meshes 0, 1 and 1; a mesh that lists
    // none gives 0 throughout.
    draws.back().subMesh = std::min(slot, last);
  }
}

MeshRenderer* AddMesh(Node* node, MeshPtr mesh, MaterialPtr material) {
  return node->Add<MeshRenderer>([&](MeshRenderer& renderer) {
    renderer.sharedMesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
  });
}

}  // namespace eggshelf
