#include "content/shelves/shelf_toy.h"

#include <map>

#include <meshoptimizer.h>

#include "content/catalogue/set_look.h"
#include "content/models/model_nodes.h"
#include "engine/assets/assets.h"
#include "engine/assets/light_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/shelves/shelf_item.h"

namespace eggshelf {
namespace {

// The width and height that a toy may fill.
constexpr Vec2 kPlace{1.68f, 1.72f};
constexpr Vec2 kEpicPlace{1.85f, 1.8f};
constexpr float kLargestScale = 0.9f;
// On a shelf a toy is a finger tall: what moves its surface by less than this share of its size
// does not show.
constexpr float kUnseenError = 0.01f;
constexpr float kLargestShrinking = 0.005f;

struct ShelfLook {
  MeshPtr toy;
  MeshPtr silhouette;
};

struct ShelfToyLooks {
  std::map<std::string, ShelfLook> meshes;
  MaterialPtr epicSilhouette = Material::Create("Silhouette", Rgb(0xfbd672));
};

Mesh JoinMeshes(const Model& model, MeshPtr ModelPiece::*mesh) {
  Mesh whole;
  std::vector<Vec3> places;
  for (const ModelPiece& piece : model.pieces) {
    places.push_back(piece.position + (piece.parent < 0 ? kZero : places[piece.parent]));
    if (piece.*mesh) whole.Append(*(piece.*mesh), Compose(places.back(), kNoRotation, kOne));
  }
  return whole;
}

bool Reaches(const Mesh& mesh, const std::vector<uint32_t>& indices, const Bounds& whole) {
  Bounds drawn;
  for (const uint32_t index : indices) drawn.Include(mesh.positions[index]);
  const float most = kLargestShrinking * glm::length(whole.Size());
  return glm::length(drawn.min - whole.min) <= most && glm::length(drawn.max - whole.max) <= most;
}

// Drops the triangles that the shelf's distance hides. Where paint changes, the vertices are
// doubled, and those seams stay where they are. A thin tip costs little error, so the error is
// made smaller until none of the tips at the toy's bounds is cut short.
void Simplify(Mesh& mesh, const Bounds& whole) {
  std::vector<uint32_t> indices(mesh.indices.size());
  for (float error = kUnseenError; error > kUnseenError / 10; error /= 2) {
    indices.resize(meshopt_simplify(indices.data(), mesh.indices.data(), mesh.indices.size(),
                                    &mesh.positions[0].x, mesh.positions.size(), sizeof(Vec3), 0,
                                    error, 0, nullptr));
    if (Reaches(mesh, indices, whole)) {
      mesh.indices = std::move(indices);
      return;
    }
    indices.resize(mesh.indices.size());
  }
}

// Gives the vertices anew, in the order of the triangles, and only those that they use: each
// costs memory twice, here and in the driver. A channel that is left out stays empty.
Mesh Renumbered(const Mesh& mesh) {
  const size_t count = mesh.positions.size();
  std::vector<uint32_t> remap(count);
  const size_t kept = meshopt_optimizeVertexFetchRemap(remap.data(), mesh.indices.data(),
                                                       mesh.indices.size(), count);
  Mesh result;
  const auto take = [&]<class T>(std::vector<T>& to, const std::vector<T>& from) {
    if (from.empty()) return;
    to.resize(kept);
    meshopt_remapVertexBuffer(to.data(), from.data(), count, sizeof(T), remap.data());
  };
  take(result.positions, mesh.positions);
  take(result.normals, mesh.normals);
  take(result.colors, mesh.colors);
  take(result.finish, mesh.finish);
  take(result.uvs, mesh.uvs);
  result.indices.resize(mesh.indices.size());
  meshopt_remapIndexBuffer(result.indices.data(), mesh.indices.data(), mesh.indices.size(),
                           remap.data());
  return result;
}

// One colour: what is left are the places and the normals, and the seams of the paint go.
Mesh SilhouetteOf(const Mesh& mesh) {
  Mesh silhouette;
  silhouette.positions = mesh.positions;
  silhouette.normals = mesh.normals;
  silhouette.indices = mesh.indices;
  silhouette.ShareEqualVertices();
  return silhouette;
}

// Copies have no spare room, which over 300 toys comes to megabytes.
MeshPtr Finished(Mesh mesh) {
  mesh.Changed();
  return std::make_shared<Mesh>(mesh);
}

ShelfLook LookOf(const ToyLook& toy) {
  Mesh toyMesh = JoinMeshes(*Asset<LightModel>(toy.model), &ModelPiece::lightMesh);
  toyMesh.Changed();
  Mesh silhouette = SilhouetteOf(toyMesh);
  Simplify(toyMesh, toyMesh.bounds);
  Simplify(silhouette, toyMesh.bounds);
  silhouette.ShareEqualVertices();
  return {Finished(Renumbered(toyMesh)), Finished(std::move(silhouette))};
}

float ScaleToFit(const Bounds& bounds, Vec2 place) {
  return std::min({kLargestScale, place.x / bounds.Size().x, place.y / bounds.max.y});
}

}  // namespace

ShelfItem* AddShelfToy(Node* parent, const ToyLook& toy, bool isEpic) {
  ShelfToyLooks& looks = Service<ShelfToyLooks>();
  ShelfLook& look = looks.meshes[toy.model];
  if (!look.toy) look = LookOf(toy);

  Node* root = parent->AddChild(toy.name);
  root->SetLocalScale(ScaleToFit(look.toy->bounds, isEpic ? kEpicPlace : kPlace));
  ShelfItem* item = root->Add<ShelfItem>();
  item->isEpic = isEpic;
  item->scaleBody = root->AddChild("Body");

  Node* real = item->scaleBody->AddChild("Toy");
  AddMesh(real, look.toy, SharedMaterial())->castShadows = false;
  item->UpdateModelParts();
  real->SetActive(false);

  item->projection = item->scaleBody->AddChild("Silhouette");
  AddMesh(item->projection, look.silhouette, looks.epicSilhouette);
  item->FindProjectionRenderer();
  return item;
}

void ShowInFullDetail(ShelfItem& item, const ToyLook& toy) {
  const MeshPtr mesh = Finished(JoinMeshes(*Asset<Model>(toy.model), &ModelPiece::mesh));
  item.projectionRenderer->sharedMesh = mesh;
  item.modelParts.at(0)->Get<MeshRenderer>()->sharedMesh = mesh;
}

}  // namespace eggshelf
