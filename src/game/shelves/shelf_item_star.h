#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

/// The mark under a shelf toy that tells how strong it is in a fight.
class ShelfItemStar : public Component {
 public:
  std::vector<MaterialPtr> starMaterials;  ///< By fight star.
  Ref<MeshRenderer> meshRenderer;

  void Initialize(int starId) { meshRenderer->SetSharedMaterial(starMaterials.at(starId)); }
  void Show() { node()->SetActive(true); }
  void Hide() { node()->SetActive(false); }
};

}  // namespace eggshelf
