#pragma once

#include "game/phases/variant_host.h"

namespace eggshelf {

/// The step in which the egg is broken. It plays the chosen set's variant, and reports the step.
class CrashPhase : public VariantHost<ICrashPhase> {
 public:
  CrashPhase() : VariantHost(ModelSetType::Beach) {}

  void Play() override;
  void End() override;
};

}  // namespace eggshelf
