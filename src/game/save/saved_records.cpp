/*
 * Keeps the save's records consistent: reward names stay unique, a won fight drops its drawn
 * enemies, and opened toys are counted for the hint.
 */
#include "game/save/saved_records.h"

#include <algorithm>

namespace eggshelf::saved {
namespace {

constexpr int kSilverStar = 1;
constexpr int kGoldStar = 2;
constexpr int kWarningsPerStar = 5;

}  // namespace

void SavedModelSet::AddRewardedModel(const std::string& name) {
  if (std::ranges::find(rewardedModels, name) == rewardedModels.end()) {
    rewardedModels.push_back(name);
  }
}

void FightLevel::IncreaseLevel() {
  ++id;
  fighters.clear();
}

void FightWarningData::CheckForWarning(int currentModelStar) {
  isNeedToShow = false;
  // The old count is compared, so counts 0 to 4 give the hint and the sixth silver toy, at 5, does
  // not.
  if (currentModelStar == kSilverStar) isNeedToShow = countOfSilverOpens++ < kWarningsPerStar;
  if (currentModelStar == kGoldStar) isNeedToShow = countOfGoldOpens++ < kWarningsPerStar;
}

}  // namespace eggshelf::saved
