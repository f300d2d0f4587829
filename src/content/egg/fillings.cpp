/*
 * Makes what a wrapper hides, either as a shell that breaks or as a still likeness of it. The
 * likeness builds the real template on a hidden node, then gathers its meshes by material. For a
 * shell, the pieces that are no parts themselves are handed to the nearest cell, so that they go
 * where it goes.
 */
#include "content/egg/fillings.h"

#include "content/capsule/closed_capsule.h"
#include "content/catalogue/set_look.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/egg/set_eggs.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/egg/breakable_shell.h"

namespace eggshelf {
namespace {

constexpr char kNest[] = "props/fillings#nest";

/// What a template shows, as one mesh for each material.
Node* AddLikeness(Node* parent, const Template& source) {
  Node* likeness = parent->AddChild(source.name);
  Node* sitter = likeness->AddChild("Sitter");
  // Switched off before the build, as this copy only lends its meshes and is never shown.
  sitter->SetActive(false);
  source.build(sitter);
  std::vector<MeshRenderer*> merged;
  // Each mesh is brought from its piece's space into the sitter's, so the place of `parent` in the
  // world does not matter.
  for (const MeshRenderer* piece : sitter->GetAllInChildren<MeshRenderer>()) {
    auto whole = std::ranges::find(merged, piece->sharedMaterial(), &Renderer::sharedMaterial);
    if (whole == merged.end()) {
      whole =
          merged.insert(whole, AddMesh(likeness->AddChild("Merged"), {}, piece->sharedMaterial()));
    }
    (*whole)->mesh()->Append(*piece->sharedMesh,
                             glm::inverse(sitter->matrix()) * piece->node()->matrix());
  }
  for (MeshRenderer* whole : merged) whole->mesh()->Changed();
  return likeness;
}

// The rider's pose is read after `SetParent`, when it is relative to the cell. A welded rider is
// then copied into the cell's mesh and hidden, which saves its draw; any other keeps its own
// renderer.
void PutOnCell(Node* rider, Node* cell, bool isWelded) {
  rider->SetParent(cell);
  if (!isWelded) return;
  const auto mesh = cell->Get<MeshRenderer>()->mesh();
  mesh->Append(*rider->Get<MeshRenderer>()->sharedMesh,
               Compose(rider->localPosition(), rider->localRotation(), rider->localScale()));
  mesh->Changed();
  rider->SetActive(false);
}

}  // namespace

Node* AddStillFilling(Node* parent, const SetLook& set) {
  if (set.foil == "LozaNest") {
    Node* nest = AddStillModel(parent, kNest, set);
    AddClosedCapsule(nest, set);
    return nest;
  }
  return AddLikeness(parent,
                     set.foil == "Voxels" ? VoxelEggTemplate(set) : ChocolateEggTemplate(set));
}

Node* AddNest(Node* parent) { return AddModel(parent, kNest); }

void AddCoatedShell(BreakableShell& shell, const std::string& modelKey, const SetLook& set) {
  constexpr size_t kMostCasters = 80;  // A shadow draws each cell a second time.
  const auto model = Asset<Model>(modelKey);
  const std::vector<Node*> nodes = AddShellParts(shell, modelKey);
  CoatPieces(nodes, *model, set);
  const std::vector<EggPart*> cells = shell.node()->GetAllInChildren<EggPart>();
  for (size_t i = 0; i < nodes.size(); ++i) {
    Node* piece = nodes[i];
    if (piece->Get<EggPart>()) {
      // With 80 cells all of them cast shadows, with 81 none does.
      piece->Get<MeshRenderer>()->castShadows = cells.size() <= kMostCasters;
      continue;
    }
    // Needs at least one cell, since the minimum of an empty range is undefined. Of equally near
    // cells the first wins.
    const EggPart* nearest = std::ranges::min(cells, {}, [piece](const EggPart* cell) {
      return glm::distance(cell->node()->position(), piece->position());
    });
    PutOnCell(piece, nearest->node(), model->pieces[i].properties.Has("welded"));
  }
}

}  // namespace eggshelf
