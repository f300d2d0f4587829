// Components that give the `Button` on their node one fixed job.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// Ends the current phase as its completion would; the level's first phase cannot be skipped.
class SkipPhaseButton : public Component {
 public:
  static inline Event<> OnClick;

 private:
  void Created() override;
};

/// Starts the game again from its loading screen.
class RestartButton : public Component {
  void Created() override;
};

/// Opens the publisher's support page.
class SupportButton : public Component {
  void Created() override;
};

}  // namespace eggshelf
