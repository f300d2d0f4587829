#pragma once

#include "game/screens/fading_screen.h"

namespace eggshelf {

/// The title that flashes before a fight's first turn.
class FightCounterScreen : public FadingScreen {
 public:
  Ref<CanvasGroup> fightText;
  /// Swells behind the title.
  Ref<CanvasGroup> fightTextOutlune;
  Curve scaleCurve = Curve::Linear();

  void Show(bool immediately) override;
  /// Ends while the title is still fading.
  Sequence CountToStart();
};

}  // namespace eggshelf
