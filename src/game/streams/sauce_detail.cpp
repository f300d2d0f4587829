/*
 * Bakes the copies of a small mesh into one new mesh, which replaces the renderer's last one;
 * Prepare must run first, as it sets the source mesh and the renderer.
 */
#include "game/streams/sauce_detail.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

void SauceDetail::Prepare(Node* parent, MeshPtr mesh, MaterialPtr material) {
  node()->SetParent(parent);
  node()->SetPose(parent->pose());
  original_ = std::move(mesh);
  // A renderer that is there is reused, so Prepare can be called again.
  if (!node()->Get<MeshRenderer>()) node()->Add<MeshRenderer>();
  node()->Get<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

void SauceDetail::PopulateMesh(std::span<const Mat4> paticles) {
  auto copies = std::make_shared<Mesh>();
  for (const Mat4& matrix : paticles) copies->Append(*original_, matrix);
  copies->Changed();
  node()->Get<MeshRenderer>()->sharedMesh = copies;
}

}  // namespace eggshelf
