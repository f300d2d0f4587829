#pragma once

#include <optional>
#include <vector>

#include "game/collection/model_set_data.h"
#include "game/save/singleton.h"
#include "game/wheel/fortune_wheel.h"

namespace eggshelf {

class EggsWheelScreen;

/// Decides what is on the wheel and what it gives, and pays that out. The toys are those that no
/// egg of a set holds. Nothing is left to chance: the prize is the first loot still to be had.
class FortuneWheelContent : public Singleton<FortuneWheelContent> {
 public:
  static constexpr int kDustPrize = 100;

  /// The player has left the wheel with this prize.
  Event<const FortuneLoot&> OnFortuneWheelComplete;

  int countOfWheelObjects = 8;
  int countOfEggs = 6;  ///< At most so many of them are toys.
  int spinPrice = 50;
  /// Repeats along the list of loots: 0 is dust, anything else the next toy. Not all may be 0.
  std::vector<int> lootLine = {1};
  std::shared_ptr<const Sprite> moneyIcon;
  /// The amounts of dust, in turn, among the toys of further walls.
  std::vector<int> moneyRandomSteps = {kDustPrize};
  /// All the prizes, in the order in which they are won. Generated on first use, when the sets
  /// have their final order.
  FortuneLoots fortuneLoots;

  int IdOfLoot() const;
  /// Stocks the wheel; there must be a candidate.
  void UpdateWheel();
  /// Finds the candidates: what the player can win next.
  void UpdateDynamicFortuneLoot();
  /// Picks the wheel's prizes from them.
  void UpdateWheelData();
  const FortuneLoots& dynamicFortuneLoots() const { return dynamicFortuneLoots_; }
  const FortuneLoots& fortuneWheelStorables() const { return fortuneWheelStorables_; }
  Sequence CheckForPreloadEggTemplates();

  // Making and mending the list.
  void EditorGenerate() { GenerateLoots(); }
  void GenerateLoots();
  int GetLootLineId(int id) const { return lootLine[id % lootLine.size()]; }
  /// Links the toys to the live collection again, and appends those of further walls.
  void InitializeByModelSetData();
  void UpdateByRandomFlow();
  /// Deals each set's spare toys out to its loots again; all sets' unless one is given.
  void UpdateModelInfos(std::optional<ModelSetType> setType = {});

 private:
  void Setup() override;
  void Enabled() override;
  void Disabled() override;

  /// The spare toys of the sets at these positions, with dust in between.
  void AppendLoots(size_t from, size_t end, const std::function<int()>& nextAmount);
  void UpdateWheelButton();
  void OnFortuneWheelCompleteHandler(FortuneCircleSegment* segment);
  Sequence PayingDust(Ref<FortuneCircleSegment> segment);
  void OnFortuneWheelHideHandler(const FortuneLoot& loot);

  Ref<EggsWheelScreen> wheelScreen_;
  FortuneLoots dynamicFortuneLoots_;
  FortuneLoots fortuneWheelStorables_;
  size_t lastSkippedSetCount_ = ModelSetData::DefaultSetsCount;
  size_t moneyRandomStep_ = 0;
};

}  // namespace eggshelf
