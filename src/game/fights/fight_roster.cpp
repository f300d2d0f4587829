/*
 * Draws enemy names by chance and turns names back into toys. Both work on the sets of the
 * unlocked walls, so a saved name from outside them is found as null.
 */
#include "game/fights/fight_roster.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/random.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/player_data.h"

namespace eggshelf {
namespace {

constexpr size_t kSetsPerWall = 10;
constexpr int kLots = 500;

ModelInfos Candidates() {
  // Two shelf keepers open the first 20 sets; if the list is shorter, take stops at its end.
  const size_t setCount = kSetsPerWall * PlayerData::Instance().shelfKeepers.Value.size();
  ModelInfos toys;
  for (const auto& set :
       ModelSetSystem::Instance().modelSetData.modelSetList | std::views::take(setCount)) {
    std::ranges::copy(set->modelInfos, std::back_inserter(toys));
  }
  return toys;
}

bool IsUnowned(const std::shared_ptr<ModelInfo>& toy) {
  return !std::ranges::count(PlayerData::Instance().items.Value, toy->Name(),
                             &saved::NewItem::name);
}

}  // namespace

std::vector<std::string> GetNewUseableEnemyNames(size_t count) {
  ModelInfos toys = Candidates();
  for (const auto& toy : toys) toy->RandomValue = Random::Range(0, kLots);
  std::ranges::stable_sort(toys, {}, &ModelInfo::RandomValue);
  // Being stable, this keeps the random order within both groups. If 5 are wanted and 3 are
  // unowned, those 3 come first and 2 owned ones follow; too few candidates give a shorter list.
  std::ranges::stable_partition(toys, IsUnowned);
  std::vector<std::string> names;
  for (const auto& toy : toys | std::views::take(count)) names.push_back(toy->Name());
  return names;
}

ModelInfos FindModels(const std::vector<std::string>& names) {
  const ModelInfos toys = Candidates();
  ModelInfos models;
  for (const std::string& name : names) {
    const auto found = std::ranges::find(toys, name, &ModelInfo::Name);
    models.push_back(found == toys.end() ? nullptr : *found);
  }
  return models;
}

// Takes its own copy, which lives as long as the sequence and can drop the free spots' nulls.
Sequence LoadModels(ModelInfos models) {
  std::erase(models, nullptr);
  // All loads are requested before the first wait, so they need not queue behind each other.
  for (const auto& model : models) AssetLoadUtility::PreloadAssetAsync(model->modelTemplate);
  for (const auto& model : models) {
    co_await Until([&] { return AssetLoadUtility::IsLoaded(model->modelTemplate); });
  }
}

}  // namespace eggshelf
