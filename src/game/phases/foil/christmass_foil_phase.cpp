/*
 * Foils the bauble, adds a vibration for a touch that never became a drag, and plays the ending in
 * which the snowman grows.
 */
#include "game/phases/foil/christmass_foil_phase.h"

#include "engine/render/renderer.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/foil/foil_paint.h"

namespace eggshelf {

void ChristmassFoilPhase::InitializeFoilMaterial() {
  for (size_t i = 0; i < renderers.size(); ++i)
    PaintWithFoil(renderers[i], i == 0 ? std::vector{0} : std::vector{1, 2});
}

void ChristmassFoilPhase::OnTouchUpHandler(const TouchEvent& touch) {
  if (!grip.wasDrag()) VibrationInitiator::Instance().QuickVibrate();
  HammerFoilPhase::OnTouchUpHandler(touch);
}

// OnComplete comes after 0.4 s, when the egg's turn is over, and the sequence then runs on for
// another 0.5 s. The variant's node is switched off last, after the foil parts and the stand.
Sequence ChristmassFoilPhase::Hiding() {
  eggSpot->RotateTo(kZero, 0.4f);
  SendHammerAway();
  tween::Scale(snowmanTransform, snowmanEndScale, 0.3f);
  co_await Seconds(0.4f);
  OnComplete();
  foil->HideParts();
  eggSpot->node()->SetActive(false);
  co_await Seconds(0.5f);
  node()->SetActive(false);
}

}  // namespace eggshelf
