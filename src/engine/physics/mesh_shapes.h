// Private to engine/physics.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

namespace eggshelf {

/// What collision needs of one revision of a mesh, each part worked out when it is first asked for.
class MeshShapes {
 public:
  /// Shared by all colliders that use the mesh.
  static std::shared_ptr<MeshShapes> Of(const MeshPtr& mesh);
  explicit MeshShapes(MeshPtr mesh);

  bool IsFor(const Mesh* mesh) const { return mesh == mesh_.get() && mesh->revision == revision_; }
  /// The outermost vertices, a hundred at most.
  const std::vector<Vec3>& HullPoints();
  btBvhTriangleMeshShape& Triangles();

 private:
  MeshPtr mesh_;
  uint32_t revision_ = 0;
  std::vector<Vec3> hull_;
  std::unique_ptr<btTriangleMesh> copy_;  // The mesh itself may be edited under our feet.
  std::unique_ptr<btBvhTriangleMeshShape> triangles_;
};

}  // namespace eggshelf
