#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "game/collection/model_set_type.h"
#include "game/save/saved_records.h"

namespace eggshelf {

class Material;

/// One toy.
struct ModelInfo {
  AssetRef<Template> modelTemplate;
  bool isEpic = false;
  int fightStar = 1;
  int RandomValue = 0;  ///< Scratch value of the fights.

  /// The template's name, which identifies the toy everywhere, also in the save.
  const std::string& Name() const { return modelTemplate.key(); }
  std::shared_ptr<ModelInfo> Copy() const;
};

using ModelInfos = std::vector<std::shared_ptr<ModelInfo>>;

/// The percentages that the egg choice shows over a set's eggs.
struct EpicChanceData {
  std::vector<float> startChances;
  std::vector<float> chanceSteps;
};

/// One set of toys on one shelf, and what the save says about it.
class ModelSet {
 public:
  static constexpr int kToysPerSet = 5;

  int achieveLevel = 0;  ///< Reachable from this `PlayerData::level` on.
  int shelfId = 0;  ///< 0 for the authored sets; further walls repeat them with 1, 2 and so on.
  ModelSetType setType{};
  bool isReskin = false;
  AssetRef<Template> eggTemplate;
  AssetRef<Template> shelfTemplate;
  AssetRef<Template> progressEggTemplate;
  std::vector<std::shared_ptr<Material>> foilMaterials;
  EpicChanceData epicChanceData;
  ModelInfos levelModelInfos;  ///< What its eggs give, in order; a toy may come twice.
  ModelInfos modelInfos;       ///< All its toys, also those that only the wheel gives.
  std::shared_ptr<ModelInfo> currentModelInfo;  ///< The toy of the running level.

  /// What the remote configuration calls it: "her", or "her_r" for the reskin.
  std::string FlowTag() const;
  std::string FullTag() const { return ToString(setType); }
  std::string LocalizationKey() const;

  /// The same set on another shelf; the two share their toys.
  std::shared_ptr<ModelSet> Clone(int cloneShelfId) const;

  // The toys.
  /// Raises an error when the set has no such toy.
  std::shared_ptr<ModelInfo> GetModelInfoByTemplateName(std::string_view name) const;
  /// The toys that its eggs do not give: the wheel's stock.
  ModelInfos GetNotUsedModelInfos() const;
  void CopyModelInfos();

  // The player's progress.
  /// Made and saved if need be. Good until another set makes its record.
  saved::SavedModelSet& SavedModelData() const;
  bool IsModelAlreadyGetted(const ModelInfo& model) const;
  int CountOfGettedModels() const;
  bool IsAllModelsAreGetted() const { return CountOfGettedModels() == kToysPerSet; }
  /// Eggs of the level order opened so far.
  int CountOfGettedLevelModels() const { return SavedModelData().ModelId(); }
  /// Different toys of the level order that are owned.
  int CountOfSavedLevelModels() const;
  /// Toys won on the wheel and not yet owned.
  ModelInfos RewardedModelInfos() const;

  // A level.
  /// Picks the toy of the chosen egg as `currentModelInfo` and starts loading it.
  std::shared_ptr<ModelInfo> CheckForCurrentLevelModelInfo();
  /// The same for the first toy that is not owned.
  std::shared_ptr<ModelInfo> CheckForCurrentModelInfo();
  /// Makes `currentModelInfo` an owned toy, standing on that spot of its diorama.
  void SaveActiveModel(int locationSpot = 0) const;
  void IncreaseSavedModelData(bool isFromFortuneWheel) const;
  void SaveRewardedModel(const std::string& name) const;
  /// Works the progress record out from the owned toys.
  void InitializeSaveData() const;

 private:
  std::shared_ptr<ModelInfo> Choose(std::shared_ptr<ModelInfo> model);
};

}  // namespace eggshelf
