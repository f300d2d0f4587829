/*
 * Decides whether a toy counts as epic, stages the offer to keep it for an advertisement, and
 * reports the outcome. The offer is a sequence that waits between its steps; the set, the toy and
 * the level come from shared game state or from the caller.
 */
#include "game/phases/capsule/epic_offer.h"

#include "engine/core/log.h"
#include "game/collection/model_set.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/ui_screens.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr int kEpicByLevel = 1;
constexpr float kSecondsToShelf = 1.2f;
constexpr float kSecondsToOffer = 0.3f;

}  // namespace

bool IsEpicNow(const ModelInfo& toy) {
  const QuorKitGameConfig& config = QuorKit::gameConfig();
  const int period = config.epicLevelsType1;
  // The toy's own mark is enough. Otherwise a period of 3 makes the toys of levels 3, 6 and 9
  // epic; testing for at least 1 first keeps the remainder from dividing by zero.
  return toy.isEpic || (config.epicFlowType == kEpicByLevel && period >= 1 &&
                        PlayerData::Instance().globalLevel.Value % period == 0);
}

// Both parameters are taken by value because the sequence outlives the call: it still uses them
// after its waits, when a reference could be dangling.
Sequence ShowEpicOffer(Ref<IEpicToyScreen> screen, AdsMediator::ResultHandler onResult) {
  UIScreens::Instance().GoToScreen(TypeScreen::EPIC_SCREEN);
  // The mediator stays disabled through both waits, 1.5 seconds together, until the offer is
  // shown.
  screen->adsMediator->Disable();
  co_await Seconds(kSecondsToShelf);
  screen->SetupShelf(GameStash::Get().set);
  co_await Seconds(kSecondsToOffer);
  screen->adsMediator->ShowOffer(QuorKitApp::kRewardedEpicToy);
  screen->adsMediator->callbackResult = std::move(onResult);
}

void ReportEpicToy(const ModelInfo& toy, bool isGained) {
  const ModelSet& set = *GameStash::Get().set;
  const std::string id = ToString(set.setType) + "_" + toy.Name();
  const int owned = set.CountOfGettedModels();
  (isGained ? QuorKit::trackItem : QuorKit::trackItemLoss)(id, owned, SourceType::Ads, {});
  Log("{}, {}", id, owned);
}

}  // namespace eggshelf
