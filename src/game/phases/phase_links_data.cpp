/*
 * Preloads a phase variant and hands out its template by value.
 */
#include "game/phases/phase_links_data.h"

#include "engine/scene/node.h"
#include "game/loading/asset_load_utility.h"

namespace eggshelf {

Sequence PhaseLink::LoadPhase() const {
  co_await AssetLoadUtility::PreloadAssetAsync(foilPhaseReference);
}

Template PhaseLink::PhaseObject() const {
  Template variant = *AssetLoadUtility::GetPreloadedAsset(foilPhaseReference);
  if (isHidden_) {
    // The wrapper captures the old build, runs it, then deactivates the finished root; only this
    // copy is changed.
    variant.build = [build = variant.build](Node* root) {
      build(root);
      root->SetActive(false);
    };
  }
  return variant;
}

}  // namespace eggshelf
