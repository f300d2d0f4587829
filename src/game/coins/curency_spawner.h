#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/save/singleton.h"

namespace eggshelf {

class DustWalletWidget;

enum class CurrencyType { Recycle, FortuneWheel };

/// How the coins of one kind of reward fly.
struct CurrencyPallete {
  CurrencyType currencyType = CurrencyType::Recycle;
  float randomRadiusStart = 0.5f;  ///< How far a coin's start may stray, in the world.
  float spawnTargetRadius = 10;    ///< How far its body pops out, in the coin's own space.
  // Seconds between two coins: the most for a single coin, the least from `delayMaxItem` coins on.
  float delayBetweenMax = 0.1f;
  float delayBetweenMin = 0.01f;
  float delayMaxItem = 50;
  Curve moveToTargetCurve = Curve::Linear();

  float DelayBetween(int count) const;
};

/// On a coin's root.
class ItemCollect : public Component {
 public:
  /// What is seen of the coin.
  Ref<Node> Body;
};

/// Pays rewards: saves the new total, and shows it as coins that fly into the wallet. It stands on
/// the interface's canvas, and the coins are its children.
class CurencySpawner : public Singleton<CurencySpawner> {
 public:
  /// For the sounds and looks.
  Event<> OnFlightStart, OnCoinArrived;

  Template coinTemplate;
  std::vector<CurrencyPallete> currencyPalletes;
  // Seconds.
  float _targetAchieveDuration = 1;
  float _scaleUpRadiusDuration = 0.3f;
  float _scaleDownRadiusDuration = 0.4f;
  float _delayToScaleDown = 0;
  float delayToUpdateWallet = 0.5f;
  float walletUpdateDuration = 0.5f;
  /// Added to a start that is not on the canvas.
  Vec3 spawnOffset = kZero;

  /// `targetMoney` is saved at once as the player's money. `startPoint` is an element of the
  /// interface or a thing in the world. Raises an error for a type without a pallete.
  void SpawnCoinsToStash(CurrencyType currencyType, const Node* startPoint, int count,
                         int targetMoney);
  void SetupOffset(Vec3 offset) { spawnOffset = offset; }

 private:
  void Setup() override;
  Vec3 OnCanvas(const Node* startPoint) const;
  Sequence SpawningCoins(CurrencyPallete pallete, Vec3 start, int count);
  void SpawnCoin(const CurrencyPallete& pallete, Vec3 start);
  Sequence CountingUp();

  Ref<DustWalletWidget> curencyWidget_;
  SequenceHandle countUp_;
  Tween counter_;
  int shownMoney_ = 0;
};

}  // namespace eggshelf
