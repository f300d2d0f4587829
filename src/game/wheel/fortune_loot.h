/*
 * Describes a prize that the wheel can hold. The constructor chosen decides its kind and fills
 * that kind's fields, leaving the others at their defaults, and WheelId decides where it comes in
 * the order of slices.
 */
#pragma once

#include <memory>

#include "engine/scene/random.h"
#include "game/collection/model_set.h"

namespace eggshelf {

struct Sprite;

/// What can lie on a sector of the wheel.
template <class T>
class IFortuneWheelStorable {
 public:
  virtual ~IFortuneWheelStorable() = default;

  /// Orders the sectors.
  virtual int WheelId() const = 0;
  virtual const T& StorableItem() const = 0;
};

enum class FortuneLootType { None, Model, Money };

/// A prize of the wheel: a toy, or dust.
struct FortuneLoot : IFortuneWheelStorable<FortuneLoot> {
  // The set must exist. It is copied, not moved, because setType is initialised after set and
  // still reads toySet.
  FortuneLoot(std::shared_ptr<ModelSet> toySet, std::shared_ptr<ModelInfo> toy)
      : lootType(FortuneLootType::Model), set(toySet), setType(toySet->setType), modelInfo(toy) {}
  FortuneLoot(int count, std::shared_ptr<const Sprite> icon)
      : lootType(FortuneLootType::Money), moneyCount(count), moneyIcon(std::move(icon)) {}

  bool IsModel() const { return lootType == FortuneLootType::Model; }
  bool IsMoney() const { return lootType == FortuneLootType::Money; }
  int WheelId() const override { return wheelId; }
  const FortuneLoot& StorableItem() const override { return *this; }

  FortuneLootType lootType = FortuneLootType::None;
  std::shared_ptr<ModelSet> set;
  ModelSetType setType = ModelSetType::Unknown;
  std::shared_ptr<ModelInfo> modelInfo;
  int moneyCount = 0;
  std::shared_ptr<const Sprite> moneyIcon;
  // Drawn once for each loot object, so its number stays the same when it is stocked again; equal
  // numbers can occur.
  int wheelId = Random::Range(0, 100);
};

}  // namespace eggshelf
