#pragma once

#include "game/phases/capsule/capsule.h"
#include "game/phases/capsule/hold_capsule_phase.h"

namespace eggshelf {

/// The capsule is squeezed until it pops.
class StandartCapsulePhase : public HoldCapsulePhase {
 public:
  Ref<Capsule> capsule;
  float openFxTime = 0.9f;               ///< The capsule time of the pop.
  std::shared_ptr<SoundData> openSound;  ///< Without one, the standard capsule's.

  void ActivateOpenFx();

 private:
  void Update() override;
  CapsuleShell& Shell() const override { return *capsule; }
};

}  // namespace eggshelf
