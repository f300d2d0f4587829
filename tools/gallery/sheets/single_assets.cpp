// Sheets of whatever a key names, for looking at one's work.
#include "content/models/model_nodes.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"

namespace eggshelf {
namespace {

// Turns a key into the keys of single entries. One with a # already names an entry and is returned
// as it is. Otherwise it is taken as a folder, and if nothing lies below it, as a bundle.
std::vector<std::string> EntryKeys(const std::string& key) {
  if (key.find('#') != key.npos) return {key};
  std::vector<std::string> bundles = AssetKeysUnder(key);
  if (bundles.empty()) bundles = {key};
  std::vector<std::string> keys;
  for (const std::string& bundle : bundles) {
    for (const std::string& name : AssetNames(bundle)) {
      // An entry without a name goes by the key of its bundle alone.
      keys.push_back(name.empty() ? bundle : bundle + '#' + name);
    }
  }
  return keys;
}

// The part after the last slash or #: a/b#c gives c. Without either, find_last_of returns npos,
// and adding 1 wraps to 0, so the whole key is kept.
std::string ShortName(const std::string& key) { return key.substr(key.find_last_of("/#") + 1); }

std::string ModelLabel(const std::string& key) {
  size_t triangles = 0;
  const auto model = Asset<Model>(key);
  for (const ModelPiece& piece : model->pieces) {
    // A piece may have no mesh, and then adds nothing to the count.
    if (piece.mesh) triangles += piece.mesh->TriangleCount();
  }
  return fmt::format("{} ({})", ShortName(key), triangles);
}

}  // namespace

void DrawModel(Gallery& gallery, const std::string& key) {
  const std::vector<std::string> keys = EntryKeys(key);
  // A single model gets six views in three columns. Several get two views each in six columns, so
  // three models share a row.
  const bool isAlone = keys.size() == 1;
  ContactSheet sheet(isAlone ? 3 : 6, isAlone ? glm::ivec2(520, 560) : glm::ivec2(320, 380));
  for (const std::string& model : keys) {
    const auto whole = [&](Node* root) { AddModel(root, model); };
    sheet.Add(ModelLabel(model), whole);
    sheet.Add("", whole, {.turn = 40, .tilt = 22});
    // The remaining views are for a model on its own.
    if (!isAlone) continue;
    sheet.Add("side", whole, {.turn = -90});
    sheet.Add("back", whole, {.turn = 180});
    sheet.Add("above", whole, {.tilt = 65});
    sheet.Add("light mesh", [&](Node* root) { AddModel(root, model, {.isLight = true}); });
  }
  sheet.Save(gallery, ShortName(key));
}

void DrawPictures(Gallery& gallery, const std::string& key) {
  const std::vector<std::string> keys = EntryKeys(key);
  // Somewhat more columns than rows. Twenty pictures give the root of 26, about 5.1, and so six
  // columns.
  const int columns = std::ceil(std::sqrt(keys.size() * 1.3));
  // Divides a width of 1800 among the columns, within limits: six columns give 300, while twelve
  // would give 150 and are held at 180.
  ContactSheet sheet(columns, glm::ivec2(std::clamp(1800 / columns, 180, 600)));
  for (const std::string& picture : keys) {
    const auto card = [&](Node* root) {
      const SpritePtr sprite = Asset<Sprite>(picture);
      const MaterialPtr material = Material::Create("Unlit");
      material->SetMainTexture(sprite->texture);
      // Lets the sheet's background show through where the picture is transparent.
      material->SetBlend(Blend::Alpha);
      AddMesh(root, UnitQuad(), material);
      // Height becomes 1 and width follows the proportions: a sprite of 200 by 100 is shown 2 wide
      // and 1 high.
      root->SetLocalScale({sprite->size / sprite->size.y, 1});
    };
    sheet.Add(ShortName(picture), card, {.tilt = 0, .hasShadow = false});
  }
  sheet.Save(gallery, ShortName(key));
}

}  // namespace eggshelf
