#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace eggshelf {

/// A draw that a camera can see.
struct VisibleDraw {
  Draw draw;
  Bounds bounds;  // In the world; empty when the mesh has none.
  int queue = 0;
  float distance = 0;

  bool IsOpaque() const { return queue <= render_queue::kLastOpaque; }
  bool IsSolid() const { return IsOpaque() && draw.material->GetFloat("_ZWrite") > 0; }
  /// The depth test puts it in its place among other such draws, whatever their order.
  bool IsOrderFree() const { return IsSolid() && draw.material->GetFloat("_ZTest") > 0; }
};

/// The stretch that is drawn, of a mesh with so many indices.
Mesh::SubMesh IndexRangeOf(const Draw& draw, size_t indexCount);

/// What the camera draws, in the order in which it does.
std::vector<VisibleDraw> ListDraws(const Camera& camera);

}  // namespace eggshelf
