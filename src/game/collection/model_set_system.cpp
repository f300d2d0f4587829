/*
 * Sets up the collection once a run and loads eggs, rooms, stickers and phase data before they are
 * needed. Initialize has to come before the egg loaders, since they pick sets by the unlock levels
 * and list order that it settles. The loaders read the player's progress from PlayerData, while
 * LoadStickers puts its draw into GameStash. Some loads are awaited one after another, others are
 * merely started.
 */
#include "game/collection/model_set_system.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "game/flow/database.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"

namespace eggshelf {
namespace {

constexpr int kPacksPerLevel = 4;
constexpr int kPackStride = 3;

/// The wheel also gives eggs of sets that are not reached yet.
bool HasWonPrize(const ModelSet& set) {
  return std::ranges::any_of(PlayerData::Instance().savedModelSets.Value, [&](const auto& record) {
    return record.setType == set.setType && record.shelfId == set.shelfId &&
           !record.rewardedModels.empty();
  });
}

}  // namespace

void ModelSetSystem::Setup() { Scene::Current().KeepOnReload(node()); }

void ModelSetSystem::Initialize() {
  // The flag is exchanged only when useRemote is on, so an earlier call without it doesn't use up
  // the single run. Sorting precedes cloning because clones are taken by position, and the save is
  // checked last, against the final levels.
  if (!GameStash::Get().useRemote || std::exchange(isSortedFromConfig_, true)) return;
  modelSetData.SortFromConfig();
  modelSetData.UpdateForRandomFlow();
  modelSetData.CheckForSavedModels(0);
}

std::shared_ptr<ModelSet> ModelSetSystem::GetModelSetByType(ModelSetType setType,
                                                            int shelfId) const {
  if (auto set = modelSetData.FindModelSet(setType, shelfId)) return set;
  throw Error("there is no set of the type {} on shelf {}", ToString(setType), shelfId);
}

Sequence ModelSetSystem::PreloadEggs() {
  const int level = PlayerData::Instance().level;
  const size_t keepers = std::max<size_t>(PlayerData::Instance().shelfKeepers.Value.size(), 1);
  // A copy, because the sequence suspends while it loads and the list may be sorted or rebuilt
  // meanwhile. The shared pointers also keep each `set` reference valid.
  const ModelSets sets = modelSetData.modelSetList;
  for (size_t i = 0; i < sets.size(); ++i) {
    const ModelSet& set = *sets[i];
    if ((set.achieveLevel <= level || HasWonPrize(set)) && !set.IsAllModelsAreGetted()) {
      if (AssetLoadUtility::IsLoaded(set.eggTemplate)) continue;
      co_await AssetLoadUtility::PreloadAssetAsync(set.eggTemplate);
      co_await foilPhaseData->LoadPhase(set.setType);
      StartLoadingLaterPhases(set.setType);
    }
    // Counts positions, not levels: two unlocked walls cover the first 20 sets.
    if (i < keepers * ModelSetData::kSetsPerKeeper) {
      co_await AssetLoadUtility::PreloadAssetAsync(set.progressEggTemplate);
    }
  }
}

Sequence ModelSetSystem::PreloadRooms() {
  for (const ShelfKeeperView& view : modelSetData.shelfKeeperViews) {
    // Not awaited, so the sequence ends without waiting for the rooms. The co_return below is what
    // makes this function a coroutine.
    AssetLoadUtility::PreloadAssetAsync(view.setRoomTemplate);
  }
  co_return;
}

Sequence ModelSetSystem::PreloadBakedStickers() {
  const auto stickers = PlayerData::Instance().savedStickers.Value;
  for (const PlayerData::SavedSticker& sticker : stickers) {
    const auto sprite = stickersCollection.GetSpriteByName(sticker.stickerName);
    const auto glitterMap = stickersCollection.GetSDFTextureByName(sticker.sdfTextureName);
    if (AssetLoadUtility::IsLoaded(sprite)) continue;
    co_await AssetLoadUtility::PreloadAssetAsync(sprite);
    if (glitterMap) co_await AssetLoadUtility::PreloadAssetAsync(glitterMap);
  }
}

void ModelSetSystem::PreloadNextEgg() {
  const ModelSets& sets = modelSetData.modelSetList;
  // Looks for an exact match: at level 4, a set that unlocks at 6 isn't loaded yet.
  const auto next =
      std::ranges::find(sets, PlayerData::Instance().level + 1, &ModelSet::achieveLevel);
  if (next == sets.end()) return;
  const ModelSet& set = **next;
  Log("Preloading egg {}", set.FullTag());
  if (AssetLoadUtility::IsLoaded(set.eggTemplate)) return;
  AssetLoadUtility::PreloadAssetAsync(set.eggTemplate);
  StartSequence(foilPhaseData->LoadPhase(set.setType));
  StartLoadingLaterPhases(set.setType);
}

void ModelSetSystem::StartLoadingLaterPhases(ModelSetType type) {
  StartSequence(crashPhaseData->LoadPhase(type));
  StartSequence(capsulePhase->LoadPhase(type));
}

void ModelSetSystem::LoadStickers() {
  const auto& packs = Database::Instance().databaseCollection.stickerSetsDatabase.Datas;
  auto& offered = GameStash::Get().stickerSetDatas;
  offered.clear();
  if (packs.empty()) return;
  const int first = Random::Range(0, static_cast<int>(packs.size()));
  for (int i = 0; i < kPacksPerLevel; ++i) {
    // The index wraps around: with 5 packs and a first index of 4, the picks are 4, 2, 0, 3. Small
    // numbers of packs can repeat, as 3 packs always hit the same one, so duplicates are skipped
    // and fewer than kPacksPerLevel may be offered.
    const auto& pack = packs[(first + i * kPackStride) % packs.size()];
    if (std::ranges::count(offered, pack) > 0) continue;
    offered.push_back(pack);
    pack->Preload();
  }
}

}  // namespace eggshelf
