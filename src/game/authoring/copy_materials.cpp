/*
 * Walks the renderers under its node and gives them the materials of the equally named node in the
 * source tree. A renderer keeps its own materials if the first node found by that name is missing
 * or has no renderer.
 */
#include "game/authoring/copy_materials.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

void CopyMaterials::Copy() const {
  for (Renderer* renderer : node()->GetAllInChildren<Renderer>()) {
    const Node* namesake = FindDeepChild(&*source, renderer->node()->name);
    const Renderer* model = namesake ? namesake->Get<Renderer>() : nullptr;
    if (model) renderer->sharedMaterials = model->sharedMaterials;
  }
}

Node* CopyMaterials::FindDeepChild(Node* parent, std::string_view name) {
  // Searches breadth first, so a shallower match wins over a deeper one.
  std::vector<Node*> queue{parent};
  // Uses an index because the insert below may reallocate the queue, which would invalidate
  // iterators.
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* next = queue[i];
    if (next->name == name) return next;
    queue.insert(queue.end(), next->children().begin(), next->children().end());
  }
  return nullptr;
}

}  // namespace eggshelf
