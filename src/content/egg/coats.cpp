/*
 * Makes the materials that show a model in a set's colours, and keeps them so that asking again
 * for the same set type and coat gives the same material. A model is dressed either piece by
 * piece, on nodes that already exist, or as a still: its pieces merged into one mesh for each
 * coat. Both ways pick a coat with `CoatOf` and fetch it through `Coat`. Merged meshes are kept
 * too, but without a set in their key, since the colours come from the material.
 */
#include "content/egg/coats.h"

#include <map>

#include "content/catalogue/set_look.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

// The heap's eggs never open, so the back of their foil need not be drawn.
constexpr char kShutFoil[] = "shut foil";
constexpr char kEmblems[] = "art/emblems";

using MeshesByCoat = std::map<std::string, std::shared_ptr<Mesh>>;

struct Wardrobe {
  // Keyed by the set's type alone: a later look of the same type gets the material made for the
  // first.
  std::map<std::pair<ModelSetType, std::string>, MaterialPtr> coats;
  std::map<std::pair<std::string, bool>, MeshesByCoat> stills;
};

std::string PrintKey(const SetLook& set) { return "art/prints/" + set.print; }

MaterialPtr MakeCoat(const SetLook& set, std::string_view coat) {
  if (coat == kShutFoil) {
    // Made afresh instead of fetched through `Coat`, so that the culling set below does not reach
    // the stored "foil".
    const MaterialPtr foil = MakeCoat(set, "foil");
    foil->SetCull(Cull::Back);
    return foil;
  }
  constexpr Color kNight = Rgb(0x241242);
  const MaterialPtr material = Material::Create(coat == "foil" ? "Foil" : "Toon");
  material->SetFloat("_UsePalette", 1);
  material->SetColor("_PaletteMain", set.palette.main);
  material->SetColor("_PaletteSecond", set.palette.second);
  material->SetColor("_PaletteAccent", set.palette.accent);
  material->SetColor("_PaletteInk", Lerp(kNight, set.palette.main, 0.16f));
  if (coat == "mud") {
    material->SetShader("Wash");
    material->SetFloat("_MaskWeight", 0);
  }
  // These two need neither print nor emblem, so they leave before a texture is fetched.
  if (coat == "paint" || coat == "mud") return material;

  const auto emblem = Asset<Texture>(fmt::format("{}#{}", kEmblems, set.emblem));
  if (coat == "emblem") {
    material->SetMainTexture(emblem);
    material->SetKeyword("_ALPHATEST_ON", true);
  } else if (coat == "foil" || coat == "print") {
    material->SetMainTexture(Asset<Texture>(PrintKey(set)));
    material->SetTexture("_Emblem", emblem);
  } else {
    throw Error("there is no coat \"{}\"", coat);
  }
  return material;
}

std::string CoatOf(const Model& model, const ModelPiece& piece, size_t subMesh) {
  if (subMesh > 0) return "paint";
  return piece.properties.Text("coat", model.properties.Text("coat", "plain"));
}

// Climbs to the root, so a piece with parent 2, itself a root, gets the matrix of piece 2 times
// its own. Each chain of parents must end in a negative index.
Mat4 PlaceInModel(const Model& model, const ModelPiece& piece) {
  const Mat4 local = Compose(piece.position, piece.rotation, piece.scale);
  return piece.parent < 0 ? local : PlaceInModel(model, model.pieces[piece.parent]) * local;
}

/// Leaves out the broken sides of split cells, which a closed shell hides.
MeshesByCoat Merge(const Model& model, bool isLight) {
  MeshesByCoat meshes;
  for (const ModelPiece& piece : model.pieces) {
    if (!piece.mesh) continue;
    // A copy, because the cut below must not shorten the asset's own mesh.
    Mesh outside = isLight && piece.lightMesh ? *piece.lightMesh : *piece.mesh;
    // Relies on the first sub-mesh's indices lying first: of sub-meshes with 300 and 90 indices,
    // the first 300 stay.
    if (!outside.subMeshes.empty()) outside.indices.resize(outside.subMeshes[0].indexCount);
    auto& merged = meshes[CoatOf(model, piece, 0)];
    if (!merged) merged = std::make_shared<Mesh>();
    merged->Append(outside, PlaceInModel(model, piece));
  }
  for (const auto& [coat, mesh] : meshes) mesh->Changed();
  return meshes;
}

}  // namespace

MaterialPtr Coat(const SetLook& set, std::string_view coat) {
  if (coat == "plain") return SharedMaterial();
  // If `MakeCoat` throws, the entry stays null and the next call tries again.
  MaterialPtr& material = Service<Wardrobe>().coats[{set.type, std::string(coat)}];
  if (!material) material = MakeCoat(set, coat);
  return material;
}

std::vector<std::string> CoatBundles(const SetLook& set) { return {PrintKey(set), kEmblems}; }

void CoatPieces(const std::vector<Node*>& nodes, const Model& model, const SetLook& set) {
  // Node i must come from piece i, so the nodes have to be in the model's order.
  for (size_t i = 0; i < nodes.size(); ++i) {
    auto* renderer = nodes[i]->Get<MeshRenderer>();
    for (size_t slot = 0; renderer && slot < renderer->sharedMaterials.size(); ++slot)
      renderer->sharedMaterials[slot] = Coat(set, CoatOf(model, model.pieces[i], slot));
  }
}

Node* AddCoatedModel(Node* parent, const std::string& key, const SetLook& set) {
  const auto model = Asset<Model>(key);
  // "props/eggs#cubes" names the node "cubes"; a key with neither sign is used whole, as npos + 1
  // wraps to 0.
  Node* root = parent->AddChild(key.substr(key.find_last_of("/#") + 1));
  CoatPieces(AddPieces(root, *model), *model, set);
  return root;
}

Node* AddStillModel(Node* parent, const std::string& key, const SetLook& set, bool isLight) {
  MeshesByCoat& meshes = Service<Wardrobe>().stills[{key, isLight}];
  if (meshes.empty()) meshes = Merge(*Asset<Model>(key), isLight);
  Node* root = parent->AddChild("Still");
  for (const auto& [coat, mesh] : meshes) {
    AddMesh(root->AddChild(coat), mesh, Coat(set, isLight && coat == "foil" ? kShutFoil : coat));
  }
  return root;
}

}  // namespace eggshelf
