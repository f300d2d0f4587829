/*
 * Gathers one side's spots from below its node and fills them by index with fighters. Both
 * InitializeTeam overloads run InitializeSpots first, so the list and its order are fixed before
 * models are matched to it. The queries, the hit effect and the clearing work on that same list
 * and do nothing useful until it is filled.
 */
#include "game/fights/fight_team.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace eggshelf {

FightSpotList FightTeam::Living() const {
  FightSpotList living = fightSpots_;
  std::erase_if(living, [](const FightSpot* spot) { return spot->IsDead(); });
  return living;
}

bool FightTeam::IsAtRest() const {
  return std::ranges::none_of(fightSpots_, &FightSpot::IsAttacking);
}

void FightTeam::InitializeSpots(bool reverse) {
  // Without this check a later fight would append the same spots a second time.
  if (fightSpots_.empty()) {
    for (FightSpot* spot : node()->GetAllInChildren<FightSpot>()) fightSpots_.push_back(spot);
    if (reverse) std::ranges::reverse(fightSpots_);
  }
  for (FightSpot* spot : fightSpots_) spot->UpdateStandMaterials(spotMaterials);
}

void FightTeam::InitializeTeam(const ModelInfos& models, const std::vector<SpritePtr>& starSprites,
                               const PlayerStarsData& stars) {
  InitializeSpots(false);
  for (size_t i = 0; i < fightSpots_.size(); ++i) {
    if (i < models.size() && models[i]) {
      fightSpots_[i]->InitializeFighter(models[i], starSprites, stars);
    } else {
      fightSpots_[i]->SetAsFree();
    }
  }
}

void FightTeam::InitializeTeam(const ModelInfos& models, const std::vector<SpritePtr>& starSprites,
                               const FightLevel& level) {
  InitializeSpots(true);
  for (size_t i = 0; i < fightSpots_.size(); ++i) {
    // The shorter list sets the limit: with 3 models and 2 fighter datas, spots 0 and 1 can be
    // filled and the rest are freed.
    if (i < std::min(models.size(), level.fighterDatas.size()) && models[i]) {
      fightSpots_[i]->InitializeFighter(models[i], starSprites, level.fighterDatas[i]);
    } else {
      fightSpots_[i]->SetAsFree();
    }
  }
}

void FightTeam::InitializeHitFx(ParticleSystem* fx) {
  for (FightSpot* spot : fightSpots_) spot->hitFx = fx;
}

void FightTeam::ClearTeam() {
  for (FightSpot* spot : fightSpots_) {
    if (spot->IsDead()) spot->SetAsFree();
  }
}

}  // namespace eggshelf
