/*
 * Keeps a bent copy of the shared mesh and puts it in place of the original in the draws that
 * MeshRenderer collects. The copy is made on demand and reused until the mesh, its revision or the
 * amount changes.
 */
#include "engine/render/deformed_renderer.h"

#include "engine/scene/node.h"

namespace eggshelf {

const Mesh& DeformedRenderer::Deformed() const {
  if (!sharedMesh) return deformed_;
  const Mesh& rest = *sharedMesh;
  if (shownMesh_ != sharedMesh || shownRevision_ != rest.revision) {
    deformed_ = rest;
    shownMesh_ = sharedMesh;
    shownRevision_ = rest.revision;
    // The fresh copy is at rest, so even an unchanged amount must be applied again.
    shownAmount_.reset();
  }
  if (!deform || shownAmount_ == amount) return deformed_;
  shownAmount_ = amount;
  for (size_t i = 0; i < rest.positions.size(); ++i) {
    // Bends from the rest positions, not the last result, so errors don't build up.
    deformed_.positions[i] = deform(rest, i, amount);
  }
  // At rest the authored normals hold, which are smooth across seams.
  if (deformed_.positions == rest.positions && !rest.normals.empty()) {
    deformed_.normals = rest.normals;
  } else {
    deformed_.RecomputeNormals();
  }
  deformed_.Changed();
  return deformed_;
}

Bounds DeformedRenderer::bounds() const {
  return sharedMesh ? Deformed().bounds.Transformed(node()->matrix()) : Renderer::bounds();
}

void DeformedRenderer::CollectDraws(const Camera& camera, std::vector<Draw>& draws) {
  // The list already holds other renderers' draws, which must keep their meshes.
  const size_t first = draws.size();
  MeshRenderer::CollectDraws(camera, draws);
  for (size_t i = first; i < draws.size(); ++i) draws[i].mesh = &Deformed();
}

}  // namespace eggshelf
