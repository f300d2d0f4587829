#pragma once

#include "game/phases/crash/prop_container.h"
#include "game/phases/crash/tap_crash_phase.h"
#include "game/phases/egg_by_set.h"

namespace eggshelf {

/// Lightning strikes the touched part at once, and throws it off with some of its neighbours.
class LightningCrashPhase : public TapCrashPhase {
 public:
  LightningCrashPhase()
      : TapCrashPhase(&saved::Tutorial::lightningCrashShowed, 0, HeldBack::Nothing) {}

  EggBySet egg;
  PropContainer lightningContainer;
  Ref<Node> verticalLightning;  // Its forward axis is turned from the container to each hit.
  Ref<ParticleSystem> hitFx;
  std::shared_ptr<SoundData> hitSound;
  int destroyFriendsCount = 0;

  void End() override;

 private:
  BreakableShell* PrepareEgg() override;
  void BringIn() override { lightningContainer.GrowIn(); }
  void Strike(const PartHit& hit) override;
  Sequence Hiding() override;
};

}  // namespace eggshelf
