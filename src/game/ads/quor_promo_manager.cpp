/*
 * Starts, restarts or cancels a delayed promotion. Both static calls look the manager up and do
 * nothing without one, and both stop its sequences first, so at most one wait is pending.
 */
#include "game/ads/quor_promo_manager.h"

#include "game/save/player_data.h"
#include "kit/promo/cross_promo.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void QuorPromoManager::Show() {
  const QuorKitGameConfig& config = QuorKit::gameConfig();
  if (config.quorPromoEnabled == 0 || PlayerData::Instance().globalLevel.Value <= 0) return Hide();
  QuorPromoManager* manager = Find();
  if (!manager) return;
  manager->StopSequences();
  manager->StartSequence(manager->ShowingAfter(config.quorPromoIdleTimeSecond));
}

void QuorPromoManager::Hide() {
  QuorPromoManager* manager = Find();
  if (!manager) return;
  // Stops the wait as well as hiding the promotion, which would otherwise still appear once the
  // delay ran out.
  manager->StopSequences();
  manager->node()->Get<CrossPromo>()->Hide();
}

Sequence QuorPromoManager::ShowingAfter(float seconds) {
  co_await Seconds(seconds);
  node()->Get<CrossPromo>()->Show();
}

}  // namespace eggshelf
