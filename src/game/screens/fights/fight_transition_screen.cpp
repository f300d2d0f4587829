#include "game/screens/fights/fight_transition_screen.h"

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace eggshelf {

void FightTransitionScreen::Show(bool) { node()->SetActive(true); }

void FightTransitionScreen::Hide(bool) { node()->SetActive(false); }

Sequence FightTransitionScreen::Fading(float from, float to, Curve curve) {
  SetScale(from);
  const Tween wipe =
      tween::Float(this, from, to, fadeDuration, [this](float scale) { SetScale(scale); });
  co_await wipe.Ease(curve);
}

void FightTransitionScreen::SetScale(float scale) {
  maskImage->material->SetFloat("_Scale", scale);
}

}  // namespace eggshelf
