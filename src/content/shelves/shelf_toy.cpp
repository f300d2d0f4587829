#include "content/shelves/shelf_toy.h"

#include <map>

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

struct ShelfToyLooks {
  std::map<std::string, MeshPtr> meshes;
  MaterialPtr epicSilhouette = Material::Create("Silhouette", Rgb(0xfbd672));
};

MeshPtr JoinMeshes(const Model& model, MeshPtr ModelPiece::*mesh) {
  Mesh whole;
  std::vector<Vec3> places;
  for (const ModelPiece& piece : model.pieces) {
    places.push_back(piece.position + (piece.parent < 0 ? kZero : places[piece.parent]));
    if (piece.*mesh) whole.Append(*(piece.*mesh), Compose(places.back(), kNoRotation, kOne));
  }
  whole.Changed();
  // A copy has no spare room, which over 300 toys comes to megabytes.
  return std::make_shared<Mesh>(whole);
}

float ScaleToFit(const Bounds& bounds, Vec2 place) {
  return std::min({kLargestScale, place.x / bounds.Size().x, place.y / bounds.max.y});
}

}  // namespace

ShelfItem* AddShelfToy(Node* parent, const ToyLook& toy, bool isEpic) {
  ShelfToyLooks& looks = Service<ShelfToyLooks>();
  MeshPtr& mesh = looks.meshes[toy.model];
  if (!mesh) mesh = JoinMeshes(*Asset<LightModel>(toy.model), &ModelPiece::lightMesh);

  Node* root = parent->AddChild(toy.name);
  root->SetLocalScale(ScaleToFit(mesh->bounds, isEpic ? kEpicPlace : kPlace));
  ShelfItem* item = root->Add<ShelfItem>();
  item->isEpic = isEpic;
  item->scaleBody = root->AddChild("Body");

  Node* real = item->scaleBody->AddChild("Toy");
  AddMesh(real, mesh, SharedMaterial())->castShadows = false;
  item->UpdateModelParts();
  real->SetActive(false);

  item->projection = item->scaleBody->AddChild("Silhouette");
  AddMesh(item->projection, mesh, looks.epicSilhouette);
  item->FindProjectionRenderer();
  return item;
}

void ShowInFullDetail(ShelfItem& item, const ToyLook& toy) {
  const MeshPtr mesh = JoinMeshes(*Asset<Model>(toy.model), &ModelPiece::mesh);
  item.projectionRenderer->sharedMesh = mesh;
  item.modelParts.at(0)->Get<MeshRenderer>()->sharedMesh = mesh;
}

}  // namespace eggshelf
