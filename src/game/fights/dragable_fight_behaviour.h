#pragma once

#include <map>
#include <optional>

#include "game/fights/fight_behaviour.h"

namespace eggshelf {

class FightSpotAim;

/// The player aims every attack of team A: by dragging from a toy to an enemy, or by tapping the
/// one and then the other.
class DragableFightBehaviour : public FightBehaviour {
 public:
  /// How far from a spot the finger's ray may land and still mean it.
  float distanceToGrabSpot = 0.4f;
  Template fightSpotAimTemplate;
  LayerMask layerMask = kRaycastLayers;
  float pressIndicator = 0.1f;  ///< Seconds; a longer press is a drag.

  /// Those that may still be attacked in this turn.
  const FightSpotList& targetTeam() const { return targetTeam_; }

  /// The one under the finger, or null.
  FightSpot* CheckForGrabSpot(const FightSpotList& teamToGrab) const;
  FightSpot* CheckForClosestSpot(const FightSpotList& teamToGrab, Vec3 pos) const;

  static void HightLightUseableTeam(const FightSpotList& team);
  static void HightLightTargetTeam(const FightSpotList& team);
  static void StopHightLightTeam(const FightSpotList& team);

 private:
  void Prepare() override;
  Sequence TurnOfTeamA() override;
  Sequence DraggFight(FightSpotList team1, FightSpotList team2);

  std::optional<Vec3> PointUnderFinger() const;
  // These two tell whether an attack has begun.
  bool OnPress();
  bool OnRelease();
  void OnHold();
  void Grab(FightSpot* spot);
  /// Puts the grabbed toy down, and sends it against the target if there is one.
  bool LetGo(FightSpot* target);
  void Attack(FightSpot* attacker, FightSpot* target);
  void Mark(FightSpot* target);

  Ref<FightSpotAim> fightSpotAim_;
  FightSpotList useableTeam_;
  FightSpotList targetTeam_;
  /// What each target will have left once the hits on their way have landed.
  std::map<const FightSpot*, float> expectedHP_;
  Ref<FightSpot> grabbed_;
  Ref<FightSpot> marked_;
  float pressTime_ = 0;
};

}  // namespace eggshelf
