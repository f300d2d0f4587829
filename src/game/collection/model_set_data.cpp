/*
 * Orders the collection by the configured tags, gives each set an unlock level by its position,
 * and appends clones as the player comes to own more toys. SortFromConfig runs first,
 * UpdateForRandomFlow then copies sets by their sorted positions, and CheckForSavedModels last
 * compares the finished levels with the player's. The code relies on the authored sets filling the
 * first DefaultSetsCount places, with the clones behind them. Levels come from a list that is
 * built on first use and kept until ClearAchieveLevelList.
 */
#include "game/collection/model_set_data.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ranges>

#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/stickers/saved_stickers.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr size_t kFurtherAchieveLevels = 300;
constexpr int kLevelsPerSkippedWheelMoney = 36;

// The words are views into `text`, which must outlive them. Neighbouring separators give no empty
// words: "a, b" yields "a" and "b" only.
std::vector<std::string_view> SplitAtCommasAndBlanks(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(", ", start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The configuration counts toys from 1.
std::vector<int> ReadEpicPositions(std::string_view text) {
  std::vector<int> positions;
  for (const std::string_view word : SplitAtCommasAndBlanks(text)) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc() && end == word.data() + word.size()) {
      // Raising negatives to 0 before subtracting keeps the result at -1 or more without overflow.
      // The -1 stays in the list as a turn in which MarkEpicToys picks no toy, so "2,0,5" gives 1,
      // -1, 4.
      positions.push_back(std::max(number, 0) - 1);
    } else {
      LogWarning("epicModelsType0: \"{}\" is no whole number and is skipped", word);
    }
  }
  return positions;
}

int ConfiguredLevelStep() {
  const int step = QuorKit::gameConfig().achieveLevelStep;
  if (step >= 1) return step;
  const int fallback = QuorKitGameConfig().achieveLevelStep;
  LogWarning("achieveLevelStep: {} is below 1; {} is used instead", step, fallback);
  return fallback;
}

template <class T>
void Store(StoredValue<T>& stored, T value) {
  stored.Value = std::move(value);
  stored.Save();
}

}  // namespace

std::shared_ptr<ModelSet> ModelSetData::GetModelSetOfType(ModelSetType type) const {
  const auto found = std::ranges::find(modelSetList, type, &ModelSet::setType);
  if (found == modelSetList.end()) throw Error("there is no set of the type {}", ToString(type));
  return *found;
}

std::shared_ptr<ModelSet> ModelSetData::FindModelSet(ModelSetType type, int shelfId) const {
  for (const auto& set : modelSetList) {
    if (set->setType == type && set->shelfId == shelfId) return set;
  }
  return nullptr;
}

bool ModelSetData::IsAllModelsAreGetted() const {
  return std::ranges::all_of(modelSetList, &ModelSet::IsAllModelsAreGetted);
}

ModelInfos ModelSetData::GetAllNotUsedModelInfos() const {
  ModelInfos spare;
  for (const auto& set : modelSetList | std::views::take(DefaultSetsCount)) {
    std::ranges::copy(set->GetNotUsedModelInfos(), std::back_inserter(spare));
  }
  return spare;
}

const std::vector<int>& ModelSetData::AchiveLevelList() {
  // The authored levels and the step are read only while the list is empty, so a change to either
  // needs ClearAchieveLevelList to take effect.
  if (achiveLevelList_.empty()) {
    achiveLevelList_ = achieveLevels.empty() ? std::vector{1} : achieveLevels;
    achieveLevelStep_ = ConfiguredLevelStep();
  }
  // One entry more than there are sets lets CompleteShelves read the level that follows the last
  // set.
  const size_t wanted =
      std::max(achieveLevels.size() + kFurtherAchieveLevels, modelSetList.size() + 1);
  while (achiveLevelList_.size() < wanted) {
    // Capping the last level at `room` before adding makes the sum stop at the largest int instead
    // of overflowing. After a last level of 40, a step of 2 continues with 42 and 44.
    const int room = std::numeric_limits<int>::max() - achieveLevelStep_;
    achiveLevelList_.push_back(std::min(achiveLevelList_.back(), room) + achieveLevelStep_);
  }
  return achiveLevelList_;
}

void ModelSetData::ClearAchieveLevelList() {
  Log("AchiveList cleared.");
  achiveLevelList_.clear();
}

void ModelSetData::SortFromConfig() {
  const QuorKitGameConfig& config = QuorKit::gameConfig();
  isEpicByLevel_ = config.epicFlowType == 1;
  SortByTag(config.eggFlow1, config.epicModelsType0);
}

// Unknown and repeated tags are passed over but still use up a position: in "A, X, B" with X
// unknown, B takes the third epic turn. Sets that no tag names keep their mutual order behind the
// named ones.
void ModelSetData::SortByTag(std::string_view config, std::string_view configEpics) {
  if (modelSetList.empty()) return;
  epicModelsIds_ = ReadEpicPositions(configEpics);
  const std::vector<std::string_view> tags = SplitAtCommasAndBlanks(config);
  ModelSets taken;
  const auto isTaken = [&](const auto& set) { return std::ranges::count(taken, set) > 0; };
  for (size_t position = 0; position < tags.size(); ++position) {
    const auto named = std::ranges::find(modelSetList, tags[position], &ModelSet::FlowTag);
    if (named == modelSetList.end() || isTaken(*named)) continue;
    MarkEpicToys(**named, position);
    taken.push_back(*named);
  }
  std::erase_if(modelSetList, isTaken);
  modelSetList.insert(modelSetList.begin(), taken.begin(), taken.end());
  AssignAchieveLevels();
  SortByAchiveLevel();
}

void ModelSetData::MarkEpicToys(ModelSet& set, size_t tagPosition) const {
  std::string epicName;
  if (!isEpicByLevel_ && !epicModelsIds_.empty()) {
    // The epic positions repeat in a cycle along the tags: with 1, -1, 4 the tag at position 5
    // uses entry 5 % 3 = 2, the toy at index 4. A position outside the set's toys picks none.
    const int epic = epicModelsIds_[tagPosition % epicModelsIds_.size()];
    if (epic >= 0 && epic < std::ssize(set.modelInfos)) epicName = set.modelInfos[epic]->Name();
  }
  for (const auto& model : set.modelInfos) model->isEpic = model->Name() == epicName;
  for (const auto& model : set.levelModelInfos) model->isEpic = model->Name() == epicName;
}

void ModelSetData::SortByAchiveLevel() {
  // Stability matters where many sets share a level, as after the debug screen has opened or
  // closed them.
  std::ranges::stable_sort(modelSetList, {}, &ModelSet::achieveLevel);
}

void ModelSetData::UpdateForRandomFlow() {
  if (!GameStash::Get().useRemote) return;
  // Old clones go first, so that repeated calls don't pile them up and the positions below count
  // authored sets alone. With 120 toys and 50 per wall, 120 / 50 = 2 gives shelves 1 and 2.
  DropClones();
  const int owned = static_cast<int>(PlayerData::Instance().items.Value.size());
  ModelSets clones;
  for (int shelfId = 1; shelfId <= owned / modelsToOpenKeeper; ++shelfId) {
    if (shelfCombinations.empty()) throw Error("the collection has nothing for further walls");
    const auto& combination = shelfCombinations[(shelfId - 1) % shelfCombinations.size()];
    for (const auto [startId, endId] : combination.diaposons) {
      std::ranges::copy(GetSets(startId, endId - startId, shelfId), std::back_inserter(clones));
    }
  }
  modelSetList.insert(modelSetList.end(), clones.begin(), clones.end());
  AssignAchieveLevels();
}

ModelSets ModelSetData::GetSets(int from, int count, int shelfId) const {
  ModelSets clones;
  // The end isn't shifted when `from` is negative: -2 with a count of 5 covers positions 0 to 2.
  // Positions beyond the list are left out.
  for (int i = std::max(from, 0); i < from + count && i < std::ssize(modelSetList); ++i) {
    clones.push_back(modelSetList[i]->Clone(shelfId));
  }
  Log("{}", clones.size());
  return clones;
}

void ModelSetData::AssignAchieveLevels() {
  const std::vector<int>& levels = AchiveLevelList();
  for (size_t i = 0; i < modelSetList.size(); ++i) modelSetList[i]->achieveLevel = levels[i];
}

void ModelSetData::DropClones() {
  if (modelSetList.size() > DefaultSetsCount) modelSetList.resize(DefaultSetsCount);
}

void ModelSetData::CheckForSavedModels(int openedKeepers) {
  PlayerData& player = PlayerData::Instance();
  // Clearing the flag below makes this a one-time step, which CompleteShelves arms again. Without
  // any toys only the flag changes.
  if (player.isFirstLaunch && !player.items.Value.empty()) {
    Store(player.skippedWheelMoney, player.globalLevel / kLevelsPerSkippedWheelMoney);
    // Zero leaves the number of walls to the save. The sets of at least one wall are looked at in
    // either case.
    if (openedKeepers == 0) openedKeepers = static_cast<int>(player.shelfKeepers.Value.size());
    const int count = std::max(openedKeepers, 1) * kSetsPerKeeper;
    for (const auto& set : modelSetList | std::views::take(count)) {
      if (set->achieveLevel <= player.globalLevel) set->InitializeSaveData();
    }
    player.savedModelSets.Save();
  }
  Store(player.isFirstLaunch, false);
}

void ModelSetData::ClearSavedData() {
  PlayerData& player = PlayerData::Instance();
  DropSavedStickers([](const saved::SavedSticker&) { return true; });
  Store(player.items, {});
  Store(player.level, 1);
  OnSavedDataCleared();
}

void ModelSetData::CompleteShelves(int shelvesCount) {
  if (shelvesCount < 0 || shelvesCount > std::ssize(modelSetList)) {
    throw Error("there are not {} shelves to complete", shelvesCount);
  }
  PlayerData& player = PlayerData::Instance();
  Store(player.isFirstLaunch, true);
  player.items.Value.clear();
  for (const auto& set : modelSetList | std::views::take(shelvesCount)) {
    for (const auto& model : set->modelInfos) {
      if (set->IsModelAlreadyGetted(*model)) continue;
      player.items.Value.emplace_back(model->Name(), true, set->setType, set->shelfId);
    }
  }
  player.items.Save();
  // With every set complete, the next one is a clone that does not exist yet.
  const int level = shelvesCount < std::ssize(modelSetList)
                        ? modelSetList[shelvesCount]->achieveLevel
                        : AchiveLevelList().at(shelvesCount);
  Store(player.level, level);
  Store(player.globalLevel, level);
  // UpdateForRandomFlow returns early when useRemote is off, so the clones are dropped here as
  // well. It also counts the toys stored above, which is why they are filled in first.
  DropClones();
  UpdateForRandomFlow();
  // Rounds up: 25 shelves need (25 + 9) / 10 = 3 walls.
  const int keepers = (shelvesCount + kSetsPerKeeper - 1) / kSetsPerKeeper;
  Log("----------------------{}", keepers);
  CheckForSavedModels(keepers);
}

void ModelSetData::GetFlowTags() const {
  std::string line;
  for (const auto& set : modelSetList) line += set->FlowTag() + ", ";
  Log("{}", line);
  for (const auto& set : modelSetList) Log("{} - {}", set->FullTag(), set->FlowTag());
}

void ModelSetData::GetAllModels() const { PlayerData::Instance().items.Save(); }

}  // namespace eggshelf
