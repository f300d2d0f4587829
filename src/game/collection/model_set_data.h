#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/collection/model_set.h"
#include "game/collection/shelf_keeper_view.h"

namespace eggshelf {

using ModelSets = std::vector<std::shared_ptr<ModelSet>>;

/// The positions from `startId` up to, but not including, `endId` in the list of sets.
struct ShelfDiaposonSet {
  int startId = 0;
  int endId = 0;
};

/// The sets that one further wall repeats.
struct ShelfCombination {
  std::vector<ShelfDiaposonSet> diaposons;
};

/// The whole collection: which sets there are, in which order, and when each unlocks.
class ModelSetData {
 public:
  static constexpr int DefaultSetsCount = 60;  ///< The authored sets; all later ones are clones.
  static constexpr int kSetsPerKeeper = 10;

  /// The collection has started over; the shelves take the stickers off their toys.
  static inline Event<> OnSavedDataCleared;

  std::vector<int> achieveLevels;  ///< The unlock level of each position.
  std::vector<ShelfKeeperView> shelfKeeperViews;
  std::vector<ShelfCombination> shelfCombinations;
  int modelsToOpenKeeper = 50;  ///< Owned toys for each further wall.
  ModelSets modelSetList;

  /// The first set of that type; raises an error when there is none.
  std::shared_ptr<ModelSet> GetModelSetOfType(ModelSetType type) const;
  /// The set of that type on that shelf, or null.
  std::shared_ptr<ModelSet> FindModelSet(ModelSetType type, int shelfId) const;
  bool IsAllModelsAreGetted() const;
  ModelInfos GetAllNotUsedModelInfos() const;

  // The order of the sets.
  /// The authored unlock levels, continued in even steps at least as far as there are sets.
  const std::vector<int>& AchiveLevelList();
  void ClearAchieveLevelList();
  void SortFromConfig();
  /// Puts the sets that the tags name first, and marks their epic toys.
  void SortByTag(std::string_view config, std::string_view configEpics);
  void SortByAchiveLevel();
  /// Rebuilds the clones that the player's toys have earned, and every unlock level.
  void UpdateForRandomFlow();
  /// Clones of at most `count` sets from position `from` on.
  ModelSets GetSets(int from, int count, int shelfId) const;

  // The save.
  /// On a first launch with toys already owned, works out the progress of the reached sets.
  void CheckForSavedModels(int openedKeepers);
  void ClearSavedData();

  // For developers.
  void CompleteShelves(int shelvesCount);
  void GetFlowTags() const;
  void GetAllModels() const;

 private:
  void MarkEpicToys(ModelSet& set, size_t tagPosition) const;
  void AssignAchieveLevels();
  void DropClones();

  std::vector<int> achiveLevelList_;
  int achieveLevelStep_ = 0;
  std::vector<int> epicModelsIds_;
  bool isEpicByLevel_ = false;
};

}  // namespace eggshelf
