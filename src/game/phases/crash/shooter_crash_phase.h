#pragma once

#include "game/phases/crash/prop_container.h"
#include "game/phases/crash/tap_crash_phase.h"
#include "game/phases/egg_by_set.h"

namespace eggshelf {

class IShoot;

/// The egg is shot to pieces by the `IShoot` props below the variant, which take turns.
class ShooterCrashPhase : public TapCrashPhase {
 public:
  EggBySet egg;
  PropContainer pistolsContainer;

 protected:
  explicit ShooterCrashPhase(EggBySet::PlacePose pose = EggBySet::PlacePose::AsAuthored,
                             ModelSetType typeWithoutSet = ModelSetType::Monsters)
      : TapCrashPhase(&saved::Tutorial::blastersCrashShowed, 0.4f, HeldBack::Timers),
        pose_(pose),
        typeWithoutSet_(typeWithoutSet) {}

  void Shoot(const PartHit& hit, Action OnKill = {}) const;

  /// Leaves a moment for an arrow to stick, then knocks the part off with that many neighbours.
  static Sequence DelayedKillPart(Ref<EggPart> eggPart, int friends);

  // Ways of presenting the capsule.
  void TurnCapsule();
  void TurnStandBack();
  void ScaleCapsule(Vec3 scale);

 private:
  virtual void PresentCapsule() = 0;

  BreakableShell* PrepareEgg() override;
  void BringIn() override { pistolsContainer.GrowIn(); }
  void CheckForHit(Vec2 screenPos) override;
  Sequence Hiding() override;

  const EggBySet::PlacePose pose_;
  const ModelSetType typeWithoutSet_;
  std::vector<IShoot*> shooters_;  // They live as long as the variant.
};

}  // namespace eggshelf
