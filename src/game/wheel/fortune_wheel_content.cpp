/*
 * Decides what lies on the wheel and what a win does. The ordered list fortuneLoots holds toys and
 * dust; UpdateDynamicFortuneLoot filters from it what can still be won, and UpdateWheelData picks
 * one wheelful. The first entry of the filtered list becomes the prize. The wheel screen's events
 * drive the rest: opening restocks, the stop saves a toy or starts paying dust, and leaving
 * advances fortuneStep.
 */
#include "game/wheel/fortune_wheel_content.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/coins/curency_spawner.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/player_data.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/ui_screens.h"
#include "game/shelves/shelves_container.h"
#include "game/wheel/eggs_wheel_screen.h"
#include "game/wheel/fortune_circle_segment.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr float kSecondsToPay = 0.3f;
constexpr int kCoins = 25;

ModelSetData& Collection() { return ModelSetSystem::Instance().modelSetData; }

ChoicePhaseScreen* ChoiceScreen() { return UIScreens::Instance().GetElement<ChoicePhaseScreen>(); }

bool IsWonAlready(const FortuneLoot& toy) {
  // A set is known by its type and shelf together, so the same toy on another shelf does not count
  // as won.
  return std::ranges::any_of(PlayerData::Instance().savedModelSets.Value, [&](const auto& record) {
    return record.setType == toy.setType && record.shelfId == toy.set->shelfId &&
           std::ranges::count(record.rewardedModels, toy.modelInfo->Name()) > 0;
  });
}

bool CanBeWon(const FortuneLoot& toy) {
  const int shelfId = toy.set->shelfId;
  // Without a shelf, the level that opens its egg could not be finished.
  return !PlayerData::Instance().Owns(toy.modelInfo->Name(), shelfId) && !IsWonAlready(toy) &&
         ShelvesContainer::Instance().GetShelfByType(toy.setType, shelfId);
}

}  // namespace

void FortuneWheelContent::Setup() {
  wheelScreen_ = UIScreens::Instance().GetElement<EggsWheelScreen>();
  ChoiceScreen()->OnShow.Subscribe(this, &FortuneWheelContent::UpdateWheelButton);
}

void FortuneWheelContent::Enabled() {
  // Needs Setup to have found the wheel screen first.
  wheelScreen_->OnOpenFortuneWheel.Subscribe(this, &FortuneWheelContent::UpdateWheel);
  wheelScreen_->OnHideFortuneWheel.Subscribe(this, &FortuneWheelContent::OnFortuneWheelHideHandler);
  wheelScreen_->OnFortuneWheelComplete.Subscribe(
      this, &FortuneWheelContent::OnFortuneWheelCompleteHandler);
}

void FortuneWheelContent::Disabled() {
  if (!wheelScreen_) return;
  wheelScreen_->OnOpenFortuneWheel.Unsubscribe(this);
  wheelScreen_->OnHideFortuneWheel.Unsubscribe(this);
  wheelScreen_->OnFortuneWheelComplete.Unsubscribe(this);
}

int FortuneWheelContent::IdOfLoot() const { return PlayerData::Instance().fortuneStep.Value; }

void FortuneWheelContent::UpdateWheelButton() {
  UpdateDynamicFortuneLoot();
  ChoiceScreen()->wheelButton->node()->SetActive(!dynamicFortuneLoots_.empty());
  // Loading starts here, ahead of the wheel, because the slices take their egg templates as
  // already loaded.
  StartSequence(CheckForPreloadEggTemplates());
}

void FortuneWheelContent::UpdateWheel() {
  UpdateDynamicFortuneLoot();
  UpdateWheelData();
  // Taking the first entry needs a stock that is not empty, the same condition that shows the
  // wheel button.
  wheelScreen_->fortuneWheel->Initialize(fortuneWheelStorables_, dynamicFortuneLoots_.at(0));
}

void FortuneWheelContent::UpdateDynamicFortuneLoot() {
  if (fortuneLoots.empty()) GenerateLoots();
  // A player who came to the wheel with a collection has had their share of dust.
  const bool offersDust = PlayerData::Instance().skippedWheelMoney.Value <= 0;
  // With no dust on offer every place goes to an egg, which also brings the dust needed below to
  // 0.
  if (!offersDust) countOfEggs = countOfWheelObjects;

  dynamicFortuneLoots_.clear();
  std::set<const ModelSet*> sets;
  int dustLoots = 0;
  for (int position = 0; position < std::ssize(fortuneLoots); ++position) {
    const std::shared_ptr<FortuneLoot>& loot = fortuneLoots[position];
    // Toys count from the whole list, dust only from the current step on. At step 3, a toy at
    // position 1 that can still be won comes first, while dust at position 2 is passed over.
    if (loot->IsModel() && CanBeWon(*loot)) {
      dynamicFortuneLoots_.push_back(loot);
      sets.insert(loot->set.get());
    } else if (loot->IsMoney() && offersDust && position >= IdOfLoot()) {
      dynamicFortuneLoots_.push_back(loot);
      ++dustLoots;
    }
    // For 8 places and 5 eggs, this stops at toys from 5 sets and 3 dust prizes; several toys of
    // one set count once.
    if (std::ssize(sets) >= countOfEggs && dustLoots >= countOfWheelObjects - countOfEggs) break;
  }
}

void FortuneWheelContent::UpdateWheelData() {
  FortuneLoots& taken = fortuneWheelStorables_;
  taken.clear();
  for (const auto& loot : dynamicFortuneLoots_) {
    // Eggs go first, one for each set type; dust then fills the room that is left. Too little
    // stock gives a wheel with fewer slices.
    const bool isNewSet = std::ranges::count(taken, loot->setType, &FortuneLoot::setType) == 0;
    if (loot->IsModel() && isNewSet && std::ssize(taken) < countOfEggs) taken.push_back(loot);
  }
  for (const auto& loot : dynamicFortuneLoots_) {
    if (loot->IsMoney() && std::ssize(taken) < countOfWheelObjects) taken.push_back(loot);
  }
}

Sequence FortuneWheelContent::CheckForPreloadEggTemplates() {
  // A copy, as dynamicFortuneLoots_ may be refilled while a load is awaited.
  const FortuneLoots candidates = dynamicFortuneLoots_;
  for (const auto& loot : candidates) {
    if (!loot->IsModel() || AssetLoadUtility::IsLoaded(loot->set->progressEggTemplate)) continue;
    Log("{}", ToString(loot->setType));
    const auto load = AssetLoadUtility::PreloadAssetAsync(loot->set->progressEggTemplate);
    co_await load;
  }
}

void FortuneWheelContent::OnFortuneWheelCompleteHandler(FortuneCircleSegment* segment) {
  const FortuneLoot& prize = segment->Loot();
  if (prize.IsMoney()) {
    StartSequence(PayingDust(segment));
    return;
  }
  prize.set->SaveRewardedModel(prize.modelInfo->Name());
  // The spin's price is stored only together with what it bought.
  PlayerData::Instance().money.Save();
}

Sequence FortuneWheelContent::PayingDust(Ref<FortuneCircleSegment> segment) {
  co_await Seconds(kSecondsToPay);
  const int amount = segment->Loot().moneyCount;
  const int balance = PlayerData::Instance().money.Value;
  QuorKit::trackEvent("soft_income", amount, balance, "fortune_wheel");
  Log("soft_income: {}/{}/fortune_wheel", amount, balance);
  // The spawner gets the new total: a balance of 400 and a prize of 50 are passed on as 450, while
  // the event above reports 400.
  CurencySpawner::Instance().SpawnCoinsToStash(CurrencyType::FortuneWheel, segment->IconRT(),
                                               kCoins, balance + amount);
}

void FortuneWheelContent::OnFortuneWheelHideHandler(const FortuneLoot& loot) {
  Log("fortune wheel content hide Screen");
  StoredValue<int>& step = PlayerData::Instance().fortuneStep;
  // The step moves before UpdateWheelButton, which reads it through IdOfLoot to drop the dust
  // already passed.
  ++step.Value;
  step.Save();
  UpdateWheelButton();
  OnFortuneWheelComplete(loot);
}

void FortuneWheelContent::GenerateLoots() {
  fortuneLoots.clear();
  // Marks where UpdateByRandomFlow goes on, so that it does not add these sets again.
  lastSkippedSetCount_ = ModelSetData::DefaultSetsCount;
  AppendLoots(0, lastSkippedSetCount_, [] { return kDustPrize; });
}

void FortuneWheelContent::UpdateByRandomFlow() {
  const size_t count = Collection().modelSetList.size();
  // The counter lives on between calls, so the amounts keep cycling: three of them are taken as 0,
  // 1, 2, 0.
  AppendLoots(lastSkippedSetCount_, count,
              [this] { return moneyRandomSteps[moneyRandomStep_++ % moneyRandomSteps.size()]; });
  lastSkippedSetCount_ = std::max(lastSkippedSetCount_, count);
}

void FortuneWheelContent::AppendLoots(size_t from, size_t end,
                                      const std::function<int()>& nextAmount) {
  const ModelSets& sets = Collection().modelSetList;
  for (size_t i = from; i < std::min(end, sets.size()); ++i) {
    for (const auto& toy : sets[i]->GetNotUsedModelInfos()) {
      // The position about to be filled decides: dust goes in until GetLootLineId gives something
      // other than 0, and then the toy.
      while (GetLootLineId(std::ssize(fortuneLoots)) == 0) {
        fortuneLoots.push_back(std::make_shared<FortuneLoot>(nextAmount(), moneyIcon));
      }
      fortuneLoots.push_back(std::make_shared<FortuneLoot>(sets[i], toy));
    }
  }
}

void FortuneWheelContent::InitializeByModelSetData() {
  for (const auto& loot : fortuneLoots) {
    if (!loot->IsModel()) continue;
    // The shelf is read from the old set before that is replaced, and the toy is then looked up by
    // name in the new one. The loot object itself stays, so whoever shares it sees the change.
    loot->set = ModelSetSystem::Instance().GetModelSetByType(loot->setType, loot->set->shelfId);
    loot->modelInfo = loot->set->GetModelInfoByTemplateName(loot->modelInfo->Name());
  }
  UpdateByRandomFlow();
}

void FortuneWheelContent::UpdateModelInfos(std::optional<ModelSetType> setType) {
  std::map<ModelSetType, size_t> dealt;
  for (auto& loot : fortuneLoots) {
    if (!loot->IsModel() || (setType && loot->setType != setType)) continue;
    const ModelInfos spare = loot->set->GetNotUsedModelInfos();
    if (spare.empty()) continue;
    // Toys are dealt in turn within a set type: 2 spare toys for 3 places give 0, 1, 0. A new
    // object replaces the loot, so a wheel already stocked keeps its old prize.
    loot = std::make_shared<FortuneLoot>(loot->set, spare[dealt[loot->setType]++ % spare.size()]);
  }
}

}  // namespace eggshelf
