/*
 * Fills the heap with eggs and keeps the list that the choice phase reads. Initialize takes the
 * sets within reach: one that the stash marks as new drops in after a preload and a delay, the
 * others join the heap at once, and eggs for wheel prizes follow. Both ways end in AddEgg, which
 * appends to the list whose size the room limits are checked against. A level egg has no model
 * info and a prize egg has its own, and both the chances and the search for duplicates rely on
 * that.
 */
#include "game/phases/choice/choice_container.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/random.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/choice/egg.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/shelves/shelves_container.h"
#include "game/wheel/fortune_loot.h"

namespace eggshelf {
namespace {

constexpr float kSecondsToDrop = 0.6f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kDropSeconds = 1;
constexpr float kDropDamping = 1;
constexpr int kLeastRewardPercent = 30;
constexpr int kMostRewardPercent = 69;

ModelSetData& Collection() { return ModelSetSystem::Instance().modelSetData; }

bool IsNew(const ModelSet& set) {
  const GameStash& stash = GameStash::Get();
  return stash.newSet && set.setType == stash.newSetType && set.shelfId == stash.newSet->shelfId;
}

/// A prize's set can have moved beyond the built walls, if the sets have been put in another order.
/// Its egg then waits, for its level could not be finished.
bool HasShelf(const ModelSet& set) {
  const ShelvesContainer* shelves = ShelvesContainer::Find();
  // With no shelves container to ask, the set counts as having its shelf.
  return !shelves || shelves->GetShelfByType(set.setType, set.shelfId);
}

/// A table that is too short goes on with its last entry.
float Entry(const std::vector<float>& table, int index) {
  // For three entries, index 5 reads entry 2 and index -1 reads entry 0. The table needs at least
  // one entry, since at() throws on an empty one.
  return table.at(std::min<size_t>(std::max(index, 0), table.size() - 1));
}

Sequence WaitingToDrop(std::shared_ptr<ModelSet> set) {
  const auto load = AssetLoadUtility::PreloadAssetAsync(set->eggTemplate);
  co_await load;
  // The delay begins after the load, so the whole wait is the loading time plus 0.6 seconds.
  co_await Seconds(kSecondsToDrop);
}

}  // namespace

void ChoiceContainer::Initialize() {
  Collection().UpdateForRandomFlow();
  eggs_.clear();
  const int level = PlayerData::Instance().level.Value;
  Log("currentLevelNumber = {}", level);
  // The end of a level can open one new wall but cannot leap over any, so later sets wait.
  const size_t walls = PlayerData::Instance().shelfKeepers.Value.size() + 1;
  // With two keepers saved, the first 3 * kSetsPerKeeper sets are looked at; a shorter list just
  // ends sooner.
  for (const auto& set :
       Collection().modelSetList | std::views::take(walls * ModelSetData::kSetsPerKeeper)) {
    if (level < set->achieveLevel) continue;
    if (IsNew(*set)) {
      StartSequence(DroppingNewSet(set));
    } else {
      AddLevelEggs(*set);
    }
  }
  AddRewardedEggs();
  if (eggs_.empty()) OnNoEggsSpawned();
}

void ChoiceContainer::HideEggs() {
  GameStash::Get().newSetType = ModelSetType::Unknown;
  GameStash::Get().newSet = nullptr;
}

void ChoiceContainer::AddLevelEggs(const ModelSet& set) {
  // Starting at the count of opened toys leaves one egg for each of the rest: 9 toys with 4 opened
  // ask for 5 eggs. The limit counts the whole heap, so earlier sets fill it first.
  const int opened = set.CountOfGettedLevelModels();
  for (int i = opened; i < std::ssize(set.levelModelInfos); ++i) {
    if (eggs_.size() < roomForLevelEggs) AddToHeap(set, nullptr);
  }
  SetEpicPercents(set, opened);
}

void ChoiceContainer::AddRewardedEggs() {
  for (const saved::SavedModelSet& record : PlayerData::Instance().savedModelSets.Value) {
    const auto set = Collection().FindModelSet(record.setType, record.shelfId);
    // A record without a set or a shelf gives no egg now, but it stays in the save.
    if (!set || !HasShelf(*set)) continue;
    for (const auto& prize : set->RewardedModelInfos()) {
      // This limit is separate from that of the level eggs: by default a heap of 12 level eggs
      // still takes 3 prizes.
      if (eggs_.size() < roomWithPrizes) AddToHeap(*set, prize);
    }
  }
}

void ChoiceContainer::SetEpicPercents(const ModelSet& set, int opened) {
  const EpicChanceData& chances = set.epicChanceData;
  int i = 0;
  for (const Ref<Egg>& egg : eggs_) {
    if (!egg || egg->setType != set.setType || egg->shelfId != set.shelfId) continue;
    // Prize eggs keep the random percentage from AddEgg and do not advance the index.
    if (egg->modelInfo) continue;
    // With 2 opened, startChances {10, 20, 30} and chanceSteps {1, 3}, the first egg gets 30 + 1 *
    // 2 = 32. The second reads past the end of startChances, so it gets 30 + 3 * 2 = 36.
    egg->epicPercent =
        Entry(chances.startChances, opened + i) + Entry(chances.chanceSteps, i) * opened;
    ++i;
  }
}

Egg* ChoiceContainer::AddEgg(const ModelSet& set, std::shared_ptr<ModelInfo> prize, Vec3 position) {
  const auto angle = [] { return Random::Range(-180.f, 180.f); };
  const Pose pose{position, Euler(Vec3{angle(), angle(), angle()})};
  // The template must be loaded by now; the dropping sequences wait for that in WaitingToDrop.
  const auto eggTemplate = AssetLoadUtility::GetPreloadedAsset(set.eggTemplate);
  Egg* egg = Instantiate(*eggTemplate, pose, heap)->Get<Egg>();
  // This has to come before the prize is moved away below. Level eggs get their percentage later,
  // from SetEpicPercents.
  if (prize) egg->epicPercent = Random::Range(kLeastRewardPercent, kMostRewardPercent + 1);
  egg->Initialize(set.shelfId, std::move(prize));
  eggs_.push_back(egg);
  return egg;
}

Egg* ChoiceContainer::AddToHeap(const ModelSet& set, std::shared_ptr<ModelInfo> prize) {
  const Vec3 offset = Random::Source().InsideUnitSphere() * spawnRadius;
  return AddEgg(set, std::move(prize), eggSpawnPoint->position() + offset);
}

void ChoiceContainer::Drop(const ModelSet& set, std::shared_ptr<ModelInfo> prize) {
  const Vec2 offset = Random::Source().InsideUnitCircle() * spawnRadiusNewEggs;
  // The circle's y becomes the world's z, so new eggs start on a level disc.
  const Vec3 position = eggSpawnPointNew->position() + Vec3(offset.x, 0, offset.y);
  Egg* egg = AddEgg(set, std::move(prize), position);
  egg->node()->SetLocalScale(0.f);
  tween::Scale(egg->node(), 1.f, kGrowSeconds);

  RigidBody* body = egg->rigidBody();
  // The body's own damping is set aside here and given back after kDropSeconds, so the drop's
  // value does not outlast the fall.
  const float linear = std::exchange(body->linearDamping, kDropDamping);
  const float angular = std::exchange(body->angularDamping, kDropDamping);
  body->AddForce(kDown * newEggsDropForce, ForceMode::Impulse);
  tween::DelayedCall(body, kDropSeconds, [=] {
    body->linearDamping = linear;
    body->angularDamping = angular;
  });
}

Sequence ChoiceContainer::DroppingNewSet(std::shared_ptr<ModelSet> set) {
  co_await WaitingToDrop(set);
  // A new set drops whole, without regard to the room limits. None of its toys is counted as
  // opened, so the steps add nothing to its chances.
  for (size_t i = 0; i < set->levelModelInfos.size(); ++i) Drop(*set, nullptr);
  // At once, for the player who catches one as it falls.
  SetEpicPercents(*set, 0);
  if (ShelvesContainer* shelves = ShelvesContainer::Find()) shelves->StartUpdatingKeepers();
}

Sequence ChoiceContainer::DroppingRewards(std::shared_ptr<ModelSet> set) {
  co_await WaitingToDrop(set);
  // Read after the wait, so prizes won in the meantime are included and eggs made in the meantime
  // are found below.
  const ModelInfos prizes = set->RewardedModelInfos();
  Log("{}", prizes.size());
  for (const auto& prize : prizes) {
    const auto carriesIt = [&](const Ref<Egg>& egg) {
      // The toy is matched by its shared ModelInfo object, not by its name.
      return egg && egg->modelInfo == prize && egg->shelfId == set->shelfId;
    };
    if (std::ranges::any_of(eggs_, carriesIt)) continue;
    Log("{}", prize->Name());
    Drop(*set, prize);
  }
}

void ChoiceContainer::SpawnRewardedEggs(std::shared_ptr<ModelSet> set) {
  StartSequence(DroppingRewards(std::move(set)));
}

void ChoiceContainer::OnFortuneWheelCompleteHandler(
    const IFortuneWheelStorable<FortuneLoot>& prize) {
  if (!prize.StorableItem().IsModel()) return;
  SpawnRewardedEggs(prize.StorableItem().set);
  // Fires once the drop is under way; the eggs themselves appear after the load and the delay.
  OnEggSpawnedFromWheel();
}

void ChoiceContainer::ClearIfAllGetted() {
  if (!Collection().IsAllModelsAreGetted()) return;
  Collection().ClearSavedData();
  GameStash::Get().newSetType = Collection().modelSetList.at(0)->setType;
}

void ChoiceContainer::DrawGuides(Guides& guides) const {
  guides.Sphere(eggSpawnPoint->position(), spawnRadius, Guides::kBlue);
  guides.Sphere(eggSpawnPointNew->position(), spawnRadiusNewEggs, Guides::kYellow);
}

}  // namespace eggshelf
