#pragma once

#include "game/phases/variant_host.h"

namespace eggshelf {

/// The step in which the capsule is opened: plays the chosen set's variant.
class CapsulePhase : public VariantHost<ICapsulePhase> {
 public:
  /// The player has turned an epic toy down.
  static inline Event<> OnEpicDiscard;

  CapsulePhase() : VariantHost(ModelSetType::Beach) {}

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;

 private:
  void OnCompleteActivePhase() override;
};

}  // namespace eggshelf
