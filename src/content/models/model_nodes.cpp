/*
 * Turns a baked model into a tree of nodes, one for each piece, and gives the pieces that have a
 * mesh a renderer. `AddModel` makes the root and `AddPieces` fills it, asking `SharedMaterial` for
 * a material where the look brings none. Those materials are kept in a service by shader, texture
 * and relief, so pieces of one recipe share one object, even across models.
 */
#include "content/models/model_nodes.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

struct SharedMaterials {
  std::map<std::array<std::string, 3>, MaterialPtr> byRecipe;
};

// Climbs from parent to parent by recursion and stops at the first piece that has the property.
// The model's own value, and then `fallback`, are asked for only at a piece without a parent.
std::string InheritedProperty(const Model& model, const ModelPiece& piece, std::string_view name,
                              std::string_view fallback) {
  if (piece.properties.Has(name)) return piece.properties.Text(name);
  if (piece.parent < 0) return model.properties.Text(name, fallback);
  return InheritedProperty(model, model.pieces[piece.parent], name, fallback);
}

void AddRenderer(Node* node, const Model& model, const ModelPiece& piece, const ModelLook& look) {
  const MeshPtr& mesh = look.isLight && piece.lightMesh ? piece.lightMesh : piece.mesh;
  if (!mesh) return;
  const MaterialPtr material =
      look.material ? look.material
                    : SharedMaterial(InheritedProperty(model, piece, "material", "Toon"),
                                     InheritedProperty(model, piece, "texture", ""),
                                     InheritedProperty(model, piece, "relief", ""));
  MeshRenderer* renderer = AddMesh(node, mesh, material);
  // One slot for each submesh, all with the same material: three submeshes give three slots, and
  // an empty list still gives one.
  renderer->sharedMaterials.assign(std::max<size_t>(1, mesh->subMeshes.size()), material);
  renderer->receiveShadows = look.receivesShadows;
  renderer->castShadows = look.castsShadows;
}

}  // namespace

Node* AddModel(Node* parent, const std::string& key, const ModelLook& look) {
  const auto model = Asset<Model>(key);
  // The name is what follows the last slash or hash, so "props/basket#cloth" gives "cloth". With
  // neither in the key, `npos + 1` wraps to 0 and the whole key is the name.
  Node* root = parent->AddChild(key.substr(key.find_last_of("/#") + 1));
  AddPieces(root, *model, look);
  return root;
}

std::vector<Node*> AddPieces(Node* root, const Model& model, const ModelLook& look) {
  std::vector<Node*> nodes;
  for (const ModelPiece& piece : model.pieces) {
    // A parent must stand before its children in `model.pieces`, because its node is looked up
    // among those already made.
    Node* parent = piece.parent < 0 ? root : nodes[piece.parent];
    Node* node = nodes.emplace_back(parent->AddChild(piece.name, piece.position));
    node->SetLocalRotation(piece.rotation);
    node->SetLocalScale(piece.scale);
    AddRenderer(node, model, piece, look);
  }
  return nodes;
}

MaterialPtr SharedMaterial(const std::string& shader, const std::string& textureKey,
                           const std::string& reliefKey) {
  // The first call for a recipe puts an empty entry in the map, and this reference fills it below.
  // The entry is set only once the material is complete, so after an exception the next call tries
  // again.
  MaterialPtr& shared = Service<SharedMaterials>().byRecipe[{shader, textureKey, reliefKey}];
  if (!shared) {
    MaterialPtr material = Material::Create(shader);
    if (!textureKey.empty()) material->SetMainTexture(Asset<Texture>(textureKey));
    if (!reliefKey.empty()) {
      material->SetTexture("_BumpMap", Asset<Texture>(reliefKey));
      material->SetKeyword("QK_USE_NORMALMAP", true);
    }
    shared = std::move(material);
  }
  return shared;
}

}  // namespace eggshelf
