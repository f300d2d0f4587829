/*
 * Builds a set's closed capsule, picking the builder by the variant name; a name other than Rocket
 * or Voxel gives the standard one. The two voxel builders read the same model and colour by the
 * same rule, one into a single merged mesh and the other into a node per cube.
 */
#include "content/capsule/closed_capsule.h"

#include <algorithm>

#include "content/catalogue/set_look.h"
#include "content/models/tinted_model.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/props/rocket_wick_controller.h"

namespace eggshelf {
namespace {

constexpr char kVoxels[] = "props/capsules#voxel";

/// The main colour above a belt of the accent and the second below, as on the standard capsule.
Color VoxelColor(Vec3 position, const Palette& palette) {
  constexpr float kSide = 0.19f;
  // Rounding turns a position into whole grid steps: (0.38, 0.19, 0) becomes (2, 1, 0), whose sum
  // 3 is odd, so that cube keeps the plain main colour while its direct neighbours above the belt
  // are lightened.
  const glm::ivec3 cell(glm::round(position / kSide));
  if (cell.y == 0) return palette.accent;
  const bool isLighter = (cell.x + cell.y + cell.z) % 2 == 0;
  return Lerp(cell.y > 0 ? palette.main : palette.second, kWhite, isLighter ? 0.16f : 0.f);
}

/// The wick's shader burns along u, and the burnt end belongs under the spark.
MeshPtr FuseMesh() {
  // Works on a copy, so the loaded model keeps its own coordinates.
  auto mesh = std::make_shared<Mesh>(*Asset<Model>("props/capsules#fuse")->pieces.at(0).mesh);
  // Swaps the axes and shifts the new u by the spark's lead: (0.3, 0.8) becomes (0.8 - lead, 0.3).
  for (Vec2& uv : mesh->uvs) uv = {uv.y - RocketWickController::kSparkLead, uv.x};
  mesh->Changed();
  return mesh;
}

}  // namespace

Node* AddClosedCapsule(Node* parent, const SetLook& set) {
  if (set.capsule == "Rocket") return AddRocket(parent, set.palette);
  if (set.capsule == "Voxel") return AddVoxelCapsule(parent, set.palette);
  return AddStandardCapsule(parent, set.palette);
}

Node* AddStandardCapsule(Node* parent, const Palette& palette) {
  return AddTintedModel(parent, "props/capsules#standard", palette);
}

Node* AddRocket(Node* parent, const Palette& palette) {
  Node* rocket = AddTintedModel(parent, "props/capsules#rocket", palette);
  AddMesh(rocket->AddChild("fuse"), FuseMesh(), Material::Create("Wick"))->castShadows = false;
  return rocket;
}

RocketWickController* AddWick(Node* capsule) {
  // The name must match the child that AddRocket makes; it is what tells a rocket from the other
  // capsules.
  Node* fuse = capsule->Find("fuse");
  if (!fuse) return nullptr;
  const MeshRenderer* renderer = fuse->Get<MeshRenderer>();
  auto* wick = fuse->Add<RocketWickController>();
  wick->mesh = renderer->sharedMesh;
  wick->wickMaterial = renderer->sharedMaterial();
  return wick;
}

Node* AddVoxelCapsule(Node* parent, const Palette& palette) {
  auto whole = std::make_shared<Mesh>();
  const auto voxels = Asset<Model>(kVoxels);
  for (const ModelPiece& piece : voxels->pieces) {
    Mesh cube = *piece.mesh;
    // Fill only overwrites existing entries, so the cube's mesh must already have a colour for
    // each vertex.
    std::ranges::fill(cube.colors, VoxelColor(piece.position, palette));
    whole->Append(cube, Compose(piece.position, kNoRotation, kOne));
  }
  whole->Changed();
  Node* capsule = parent->AddChild("Cubes");
  AddMesh(capsule, whole, SharedMaterial());
  return capsule;
}

Node* AddLooseVoxels(Node* parent, const Palette& palette) {
  Node* voxels = AddModel(parent, kVoxels);
  for (Node* cube : voxels->children()) {
    MeshRenderer* renderer = cube->Get<MeshRenderer>();
    // Relies on each child standing at its piece's position; otherwise its colour would differ
    // from the merged capsule's.
    renderer->tint = VoxelColor(cube->localPosition(), palette);
    renderer->castShadows = false;  // It would double the draws.
  }
  return voxels;
}

}  // namespace eggshelf
