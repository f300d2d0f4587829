/*
 * Finds the toy of the stashed egg set, then builds it from its template and records both the info
 * and the new model in `GameStash`.
 */
#include "game/toy/level_toy.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "game/collection/model_set.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/toy/link_model.h"

namespace eggshelf {

std::shared_ptr<ModelInfo> ChosenToy() {
  const auto& set = GameStash::Get().set;
  if (!set) throw Error("no egg has been chosen");
  return set->CheckForCurrentLevelModelInfo();
}

LinkModel* MakeLevelToy(std::shared_ptr<ModelInfo> info) {
  Node* toy = Instantiate(*AssetLoadUtility::GetPreloadedAsset(info->modelTemplate));
  toy->name = info->Name();
  GameStash& stash = GameStash::Get();
  // The template and the name are read before this move, since `info` is null after it.
  stash.currentModelInfo = std::move(info);
  stash.linkModel = toy->Get<LinkModel>();
  return stash.linkModel;
}

}  // namespace eggshelf
