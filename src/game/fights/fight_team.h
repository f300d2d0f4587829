#pragma once

#include "game/collection/model_set.h"
#include "game/fights/fight_spot.h"

namespace eggshelf {

/// One side of a fight: the spots below its node.
class FightTeam : public Component {
 public:
  std::vector<MaterialPtr> spotMaterials;  ///< For its stands.

  const FightSpotList& FightSpots() const { return fightSpots_; }
  FightSpotList Living() const;
  bool IsAllDead() const { return Living().empty(); }
  /// Every hit has landed, and everyone is home.
  bool IsAtRest() const;

  /// The order counts only the first time.
  void InitializeSpots(bool reverse);
  /// The player's team. A spot without a toy is left free.
  void InitializeTeam(const ModelInfos& models, const std::vector<SpritePtr>& starSprites,
                      const PlayerStarsData& stars);
  /// The enemy's, whose spots count from the other end.
  void InitializeTeam(const ModelInfos& models, const std::vector<SpritePtr>& starSprites,
                      const FightLevel& level);
  void InitializeHitFx(ParticleSystem* fx);
  /// Takes away what is left of the dead.
  void ClearTeam();

  void Show() { node()->SetActive(true); }
  void Hide() { node()->SetActive(false); }

 private:
  FightSpotList fightSpots_;
};

}  // namespace eggshelf
