/*
 * Prepares a mesh for Bullet, as a small set of hull points and as a triangle tree, each made at
 * first use and then kept. Colliders with the same mesh share one set through a table of weak
 * references, so it lives as long as somebody uses it.
 */
#include "engine/physics/mesh_shapes.h"

#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr int kHullDirections = 100;

struct SharedShapes {
  std::unordered_map<const Mesh*, std::weak_ptr<MeshShapes>> byMesh;
};

/// Spreads the directions evenly over the sphere, from pole to pole.
Vec3 HullDirection(int index) {
  constexpr float kGoldenAngle = 2.39996323f;
  // Index 0 gives y = 1 and index 99 gives y = -1.
  const float y = 1 - 2.f * index / (kHullDirections - 1);
  const float ring = std::sqrt(1 - y * y);
  return {ring * std::cos(index * kGoldenAngle), y, ring * std::sin(index * kGoldenAngle)};
}

}  // namespace

std::shared_ptr<MeshShapes> MeshShapes::Of(const MeshPtr& mesh) {
  auto& byMesh = Service<SharedShapes>().byMesh;
  std::shared_ptr<MeshShapes> shapes = byMesh[mesh.get()].lock();
  if (shapes && shapes->IsFor(mesh.get())) return shapes;
  // Expired entries stay in the table until a new set is made; sweeping here keeps them from
  // piling up.
  std::erase_if(byMesh, [](const auto& entry) { return entry.second.expired(); });
  byMesh[mesh.get()] = shapes = std::make_shared<MeshShapes>(mesh);
  return shapes;
}

MeshShapes::MeshShapes(MeshPtr mesh) : mesh_(std::move(mesh)), revision_(mesh_->revision) {}

const std::vector<Vec3>& MeshShapes::HullPoints() {
  if (!hull_.empty()) return hull_;
  // Searching as if the mesh were as wide as it is long finds the rim of a flat one.
  const Vec3 size = glm::max(mesh_->bounds.Size(), Vec3(1e-4f));
  for (int i = 0; i < kHullDirections; ++i) {
    const Vec3 direction = HullDirection(i) / size;
    const Vec3 outermost = std::ranges::max(mesh_->positions, {},
                                            [&](Vec3 point) { return glm::dot(point, direction); });
    // Many directions find the same corner: a cube ends up with at most 8 points out of 100
    // searches.
    if (std::ranges::find(hull_, outermost) == hull_.end()) hull_.push_back(outermost);
  }
  return hull_;
}

btBvhTriangleMeshShape& MeshShapes::Triangles() {
  if (triangles_) return *triangles_;
  copy_ = std::make_unique<btTriangleMesh>();
  const auto corner = [&](size_t i) { return ToBullet(mesh_->positions[mesh_->indices[i]]); };
  for (size_t i = 0; i + 2 < mesh_->indices.size(); i += 3)
    copy_->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  // Bullet's shape refers to the triangles without owning them, so `copy_` must stay for as long
  // as the shape is used.
  triangles_ = std::make_unique<btBvhTriangleMeshShape>(copy_.get(), true);
  return *triangles_;
}

}  // namespace eggshelf
