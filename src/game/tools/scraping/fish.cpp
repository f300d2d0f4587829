/*
 * Sorts the meshes below the shell under two parents by the sign of their x in the shell's own
 * space; exactly 0 counts as the first side.
 */
#include "game/tools/scraping/fish.h"

#include "engine/render/mesh_renderer.h"

namespace eggshelf {

void Fish::FindSides() {
  for (const MeshRenderer* mesh : node()->GetAllInChildren<MeshRenderer>()) {
    Node* scale = mesh->node();
    const bool isBehind = node()->InverseTransformPoint(scale->position()).x > 0;
    scale->SetParent(isBehind ? secondSideScalesParent : firstSideScalesParent);
  }
}

}  // namespace eggshelf
