// A sheet for each set of toys: from the front, turned, taken apart, and as seen on the shelves.
#include "content/models/model_nodes.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"

namespace eggshelf {
namespace {

// Every toy is framed alike, so that one too small, too large or off the ground stands out.
const Bounds kToyFrame{{-1.05f, 0, -0.3f}, {1.05f, 2.4f, 0.3f}};
constexpr glm::ivec2 kCell{390, 450};

// The member pointer picks the full or the light meshes. A piece that lacks the chosen one adds 0.
size_t Triangles(const Model& toy, MeshPtr ModelPiece::*mesh) {
  size_t count = 0;
  for (const ModelPiece& piece : toy.pieces)
    count += piece.*mesh ? (piece.*mesh)->TriangleCount() : 0;
  return count;
}

// Each part moves away from the one it docks on.
Model TakenApart(Model toy) {
  constexpr float kGap = 0.55f;
  std::vector<Vec3> pivots, middles;
  // The model came by value, so moving its pieces leaves the loaded asset as it was.
  for (ModelPiece& piece : toy.pieces) {
    const bool docks = piece.parent >= 0;
    // A piece's position is relative to its parent, so pivots gathers the places in the whole toy
    // before anything moves. The parent must come earlier in the list, or its pivot is not there
    // yet.
    pivots.push_back(piece.position + (docks ? pivots[piece.parent] : kZero));
    middles.push_back(pivots.back() + (piece.mesh ? piece.mesh->bounds.Center() : kZero));
    // A piece that docks on nothing is measured from piece 0.
    const Vec3 from = middles[docks ? piece.parent : 0];
    // Moves add up along a chain. If a part sits straight above its parent it rises 0.55, and one
    // straight above that rises 1.1 in all.
    piece.position += Normalized(middles.back() - from) * kGap;
  }
  return toy;
}

void DrawSet(Gallery& gallery, const std::string& bundle) {
  std::vector<std::string> keys;
  for (const std::string& name : AssetNames(bundle)) keys.push_back(bundle + '#' + name);
  // There are as many columns as toys, so each addRow call fills exactly one row and a toy keeps
  // its column through all four.
  ContactSheet sheet(static_cast<int>(keys.size()), kCell);
  const auto addRow = [&](const auto& label, const auto& build, const Shot& shot) {
    for (const std::string& key : keys) {
      const auto toy = Asset<Model>(key);
      // The builder refers to toy and build, which are gone after the call, so it may be used only
      // while Add runs.
      sheet.Add(
          label(*toy), [&](Node* root) { build(root, *toy); }, shot);
    }
  };
  const auto whole = [](Node* root, const Model& toy) { AddPieces(root, toy); };
  addRow([](const Model& toy) { return toy.properties.Text("title"); }, whole,
         {.frame = kToyFrame});
  addRow([](const Model& toy) { return std::to_string(Triangles(toy, &ModelPiece::mesh)); }, whole,
         {.turn = 40, .tilt = 16, .frame = kToyFrame});
  // No frame is given here: the parts spread beyond kToyFrame, so the camera fits what is visible.
  addRow([](const Model&) { return "parts"; },
         [](Node* root, const Model& toy) { AddPieces(root, TakenApart(toy)); }, {.turn = -25});
  addRow([](const Model& toy) { return std::to_string(Triangles(toy, &ModelPiece::lightMesh)); },
         [](Node* root, const Model& toy) { AddPieces(root, toy, {.isLight = true}); },
         {.frame = kToyFrame, .zoom = 0.7f});
  // Only the last part of the path names the sheet: "toys/farm" gives "toys_farm". Without a
  // slash, npos + 1 wraps to 0 and the whole name is kept.
  sheet.Save(gallery, "toys_" + bundle.substr(bundle.rfind('/') + 1));
  gallery.sets += 1;
  gallery.toys += static_cast<int>(keys.size());
}

}  // namespace

void DrawToys(Gallery& gallery) {
  // Comparing with the count on entry tells whether this call drew a set, whatever the gallery
  // held before.
  const int before = gallery.sets;
  for (const std::string& bundle : AssetKeysUnder("toys")) {
    if (gallery.IsAskedFor(bundle)) DrawSet(gallery, bundle);
  }
  if (gallery.sets == before) throw std::runtime_error("there is no set named " + gallery.set);
}

}  // namespace eggshelf
