#pragma once

#include "engine/scene/template.h"
#include "game/feedback/vibration_initiator.h"
#include "game/flow/level_phase.h"
#include "support/touch_test.h"

namespace eggshelf {

/// What the fixtures of the foil and the crash step share.
class VariantTest : public TouchTest {
 protected:
  /// Plays the stashed set's variant as the level would: it is ended when it completes.
  template <class Host>
  Host* StartHost(const Template& source, const LevelPhase& levelPhase) {
    Host* host = Instantiate(source)->Get<Host>();
    host->Initialize(levelPhase);
    host->OnComplete.Subscribe(host, [this, host] {
      ++completions;
      host->End();
    });
    host->Play();
    return host;
  }

  static bool IsPulsing() { return VibrationInitiator::Instance().IsPulsing(); }

  int completions = 0;
};

}  // namespace eggshelf
