/*
 * Adds a model and then colours those of its pieces that ask for it. The colour goes on the
 * renderer and not on the material, which other models may share.
 */
#include "content/models/tinted_model.h"

#include "content/catalogue/set_look.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/core/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {
namespace {

constexpr float kPaleness = 0.7f;

Color ColorNamed(const std::string& name, const Palette& palette) {
  if (name == "main") return palette.main;
  if (name == "second") return palette.second;
  if (name == "accent") return palette.accent;
  // Seven tenths of the way from the main colour to white.
  if (name == "pale") return Lerp(palette.main, kWhite, kPaleness);
  throw Error("a palette has no colour \"{}\"", name);
}

}  // namespace

Node* AddTintedModel(Node* parent, const std::string& key, const Palette& palette,
                     const ModelLook& look) {
  Node* root = AddModel(parent, key, look);
  const auto model = Asset<Model>(key);
  for (const ModelPiece& piece : model->pieces) {
    if (!piece.properties.Has("tint")) continue;
    // The node is found by name, so a tinted piece needs a name of its own within the model. It
    // needs a mesh too, since `AddModel` gives no renderer to a piece without one.
    root->Find(piece.name)->Get<MeshRenderer>()->tint =
        ColorNamed(piece.properties.Text("tint"), palette);
  }
  return root;
}

}  // namespace eggshelf
