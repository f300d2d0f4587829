#pragma once

#include <functional>
#include <optional>

#include "engine/render/mesh_renderer.h"

namespace eggshelf {

/// Draws its mesh bent by one number, which an animator or a tween drives: a peeling sheet, a
/// squeezed bottle. The mesh itself stays at rest, and nothing is bent while nothing is drawn.
class DeformedRenderer : public MeshRenderer {
 public:
  /// Where a vertex of the mesh goes at an amount.
  std::function<Vec3(const Mesh& rest, size_t vertex, float amount)> deform;
  float amount = 0;

  /// The mesh as it is drawn.
  const Mesh& Deformed() const;

  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  mutable Mesh deformed_;
  mutable MeshPtr shownMesh_;
  mutable uint32_t shownRevision_ = 0;
  mutable std::optional<float> shownAmount_;
};

}  // namespace eggshelf
