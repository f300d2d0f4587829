#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/guides.h"
#include "engine/scene/node.h"

namespace eggshelf {

class Egg;
class ModelSet;
struct FortuneLoot;
struct ModelInfo;
template <class T>
class IFortuneWheelStorable;

/// Makes the heap: an egg for each toy that can be opened at this level, and for each one won on
/// the wheel. The eggs of a set that has just been unlocked fall in from above.
class ChoiceContainer : public Component, public HasGuides {
 public:
  Event<> OnNoEggsSpawned, OnEggSpawnedFromWheel;

  /// The eggs' parent. Hiding it leaves this component running, so a drop is never cut short.
  Ref<Node> heap;
  Ref<Node> eggSpawnPoint;
  float spawnRadius = 1;
  Ref<Node> eggSpawnPointNew;
  float spawnRadiusNewEggs = 1;
  float newEggsDropForce = 1;
  /// Every level spent on a prize leaves one more egg over, so in time they would bury the screen.
  /// Those of the later sets wait for room instead.
  size_t roomForLevelEggs = 12;
  size_t roomWithPrizes = 15;

  /// In the order of their making.
  const std::vector<Ref<Egg>>& eggs() const { return eggs_; }

  void Initialize();
  /// Forgets which set is new.
  void HideEggs();
  /// Drops in those of the set's wheel toys that have no egg yet.
  void SpawnRewardedEggs(std::shared_ptr<ModelSet> set);
  void OnFortuneWheelCompleteHandler(const IFortuneWheelStorable<FortuneLoot>& prize);
  /// Starts a completed collection over.
  void ClearIfAllGetted();

  void DrawGuides(Guides& guides) const override;

 private:
  void Started() override { HideEggs(); }

  Egg* AddEgg(const ModelSet& set, std::shared_ptr<ModelInfo> prize, Vec3 position);
  Egg* AddToHeap(const ModelSet& set, std::shared_ptr<ModelInfo> prize);
  void Drop(const ModelSet& set, std::shared_ptr<ModelInfo> prize);
  void AddLevelEggs(const ModelSet& set);
  void AddRewardedEggs();
  void SetEpicPercents(const ModelSet& set, int opened);
  Sequence DroppingNewSet(std::shared_ptr<ModelSet> set);
  Sequence DroppingRewards(std::shared_ptr<ModelSet> set);

  std::vector<Ref<Egg>> eggs_;
};

}  // namespace eggshelf
