/*
 * Ties a set's authored toys to the player's save. Ownership is looked up by toy name and shelf,
 * while a separate record per set type and shelf counts opened eggs and lists wheel prizes. A
 * level picks its toy through one of the CheckFor methods, which fill currentModelInfo;
 * SaveActiveModel then turns that toy into an owned item, and IncreaseSavedModelData advances the
 * egg count on its own.
 */
#include "game/collection/model_set.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/log.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"

namespace eggshelf {
namespace {

constexpr size_t kFlowTagLetters = 3;

std::string Lowered(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(letter));
  return text;
}

std::shared_ptr<ModelInfo> FindNamed(const ModelInfos& models, std::string_view name) {
  const auto found = std::ranges::find(models, name, &ModelInfo::Name);
  return found != models.end() ? *found : nullptr;
}

}  // namespace

std::shared_ptr<ModelInfo> ModelInfo::Copy() const {
  // RandomValue is left out, so a copy starts with 0 and has a scratch value of its own.
  return std::make_shared<ModelInfo>(ModelInfo{modelTemplate, isEpic, fightStar});
}

std::string ModelSet::FlowTag() const {
  return Lowered(FullTag().substr(0, kFlowTagLetters)) + (isReskin ? "_r" : "");
}

std::string ModelSet::LocalizationKey() const { return "set_" + Lowered(FullTag()); }

std::shared_ptr<ModelSet> ModelSet::Clone(int cloneShelfId) const {
  auto clone = std::make_shared<ModelSet>(*this);
  clone->shelfId = cloneShelfId;
  // The copy would otherwise carry along the toy picked for the original's level.
  clone->currentModelInfo = nullptr;
  return clone;
}

std::shared_ptr<ModelInfo> ModelSet::GetModelInfoByTemplateName(std::string_view name) const {
  if (auto model = FindNamed(modelInfos, name)) return model;
  throw Error("the set {} has no toy named \"{}\"", FullTag(), name);
}

ModelInfos ModelSet::GetNotUsedModelInfos() const {
  ModelInfos spare = modelInfos;
  // Compares names rather than pointers, since the level order may hold copies made by
  // CopyModelInfos.
  std::erase_if(spare,
                [&](const auto& model) { return FindNamed(levelModelInfos, model->Name()); });
  return spare;
}

// Replaces the level order with one copy of every toy in the set, after which GetNotUsedModelInfos
// comes back empty.
void ModelSet::CopyModelInfos() {
  levelModelInfos.clear();
  for (const auto& model : modelInfos) levelModelInfos.push_back(model->Copy());
}

saved::SavedModelSet& ModelSet::SavedModelData() const {
  auto& records = PlayerData::Instance().savedModelSets;
  for (saved::SavedModelSet& record : records.Value) {
    if (record.setType == setType && record.shelfId == shelfId) return record;
  }
  // Adding a record may move the others in memory, so references obtained earlier must not be used
  // after this.
  records.Value.emplace_back(setType, shelfId);
  records.Save();
  return records.Value.back();
}

bool ModelSet::IsModelAlreadyGetted(const ModelInfo& model) const {
  // Ownership counts per shelf: a toy owned on shelf 0 is still missing from the clone on shelf 1.
  return PlayerData::Instance().Owns(model.Name(), shelfId);
}

int ModelSet::CountOfGettedModels() const {
  return std::ranges::count_if(modelInfos,
                               [&](const auto& model) { return IsModelAlreadyGetted(*model); });
}

int ModelSet::CountOfSavedLevelModels() const {
  // A set, because the order may repeat a toy: A, A, B with both owned gives 2, not 3.
  std::set<std::string> owned;
  for (const auto& model : levelModelInfos) {
    if (IsModelAlreadyGetted(*model)) owned.insert(model->Name());
  }
  return static_cast<int>(owned.size());
}

ModelInfos ModelSet::RewardedModelInfos() const {
  ModelInfos waiting;
  for (const std::string& name : SavedModelData().rewardedModels) {
    // Raises an error if the save names a toy that the set does not contain.
    auto model = GetModelInfoByTemplateName(name);
    if (!IsModelAlreadyGetted(*model)) waiting.push_back(std::move(model));
  }
  return waiting;
}

std::shared_ptr<ModelInfo> ModelSet::CheckForCurrentLevelModelInfo() {
  // A toy carried in the stash takes precedence over the level order.
  if (const auto& carried = GameStash::Get().eggModelInfo) return Choose(carried);
  // An egg beyond the level order gives the last toy once more.
  const int last = static_cast<int>(levelModelInfos.size()) - 1;
  // With 5 entries and 7 opened eggs, index 4 is used. For an empty order the index is -1, which
  // makes at() throw.
  return Choose(levelModelInfos.at(std::min(CountOfGettedLevelModels(), last)));
}

std::shared_ptr<ModelInfo> ModelSet::CheckForCurrentModelInfo() {
  for (const auto& model : modelInfos) {
    if (!IsModelAlreadyGetted(*model)) return Choose(model);
  }
  // Reached when every toy is owned: the last one is given again.
  return Choose(modelInfos.at(modelInfos.size() - 1));
}

std::shared_ptr<ModelInfo> ModelSet::Choose(std::shared_ptr<ModelInfo> model) {
  currentModelInfo = std::move(model);
  AssetLoadUtility::PreloadAssetAsync(currentModelInfo->modelTemplate);
  return currentModelInfo;
}

void ModelSet::SaveActiveModel(int locationSpot) const {
  // A repeated toy adds no second item, though the egg count can still advance through
  // IncreaseSavedModelData.
  if (!currentModelInfo || IsModelAlreadyGetted(*currentModelInfo)) return;
  auto& items = PlayerData::Instance().items;
  // The spot is set through the reference that emplace_back returns, before the list is saved.
  items.Value.emplace_back(currentModelInfo->Name(), true, setType, shelfId).locationSpot =
      locationSpot;
  items.Save();
  Log("{} saved!", currentModelInfo->Name());
}

void ModelSet::IncreaseSavedModelData(bool isFromFortuneWheel) const {
  if (isFromFortuneWheel) SavedModelData().IncreaseCountOfSavedRewardModels();
  SavedModelData().IncreaseModelId();
  // The record was changed in place through a reference, so the list has to be saved explicitly.
  PlayerData::Instance().savedModelSets.Save();
}

void ModelSet::SaveRewardedModel(const std::string& name) const {
  SavedModelData().AddRewardedModel(name);
  PlayerData::Instance().savedModelSets.Save();
}

void ModelSet::InitializeSaveData() const {
  std::set<std::string> leading;
  for (const auto& model : levelModelInfos) {
    // Stops at the first toy that is not owned or that repeats an earlier one, as ownership cannot
    // tell whether a repeat's egg was opened. For A, B, A, C with all three owned, the count is 2.
    if (!IsModelAlreadyGetted(*model) || !leading.insert(model->Name()).second) break;
  }
  // A complete set is taken as finished, whatever the loop counted.
  SavedModelData().modelId =
      IsAllModelsAreGetted() ? kToysPerSet : static_cast<int>(leading.size());
}

}  // namespace eggshelf
