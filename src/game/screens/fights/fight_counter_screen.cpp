/*
 * Keeps the title invisible when the screen is shown, until `CountToStart` flashes it.
 */
#include "game/screens/fights/fight_counter_screen.h"

#include "engine/ui/interface_tweens.h"

namespace eggshelf {

void FightCounterScreen::Show(bool immediately) {
  fightText->alpha = fightTextOutlune->alpha = 0;
  FadingScreen::Show(immediately);
}

Sequence FightCounterScreen::CountToStart() {
  for (CanvasGroup* label : {fightText.get(), fightTextOutlune.get()}) {
    tween::Fade(label, 1, 0.15f);
    // The title is full at 0.15 s and fades from 0.3 to 0.5 s, while the sequence ends at 0.4 s.
    tween::Fade(label, 0, 0.2f).Delay(0.3f);
  }
  fightTextOutlune->node()->SetLocalScale(1);
  tween::Scale(fightTextOutlune->node(), 1.2f, 0.25f).Ease(scaleCurve);
  co_await Seconds(0.4f);
}

}  // namespace eggshelf
