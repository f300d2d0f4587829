/*
 * Builds a wall's board from its model, with a blob shadow that is handed to the `ShelfObject` on
 * the root.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/models/model_nodes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad.h"
#include "game/shelves/shelf_object.h"

namespace eggshelf {
namespace {

void BuildBoard(Node* root, const std::string& model) {
  AddModel(root, model, {.castsShadows = false});
  Node* shadow = root->AddChild("Shadow", {0, -0.36f, 0.62f});
  shadow->SetLocalScale({6.2f, 0.9f, 1});
  AddMesh(shadow, UnitQuad(), SharedMaterial("BlobShadow"))->castShadows = false;
  root->Add<ShelfObject>()->shadow = shadow;
}

}  // namespace

AssetRef<Template> BoardTemplate(const WallLook& wall) {
  // A wall named "ice" gives "rooms/ice#board". The key is both copied into the builder and listed
  // as the asset to load, so the two agree.
  const std::string model = "rooms/" + wall.name + "#board";
  return {Template{"Board_" + wall.name, [=](Node* root) { BuildBoard(root, model); }}, {model}};
}

std::shared_ptr<Material> MissingToyMaterial(const WallLook& wall) {
  return Material::Create("Silhouette", wall.missingToy);
}

}  // namespace eggshelf
