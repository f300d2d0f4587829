/*
 * Adds two-material painting, the set's hit effect and a closing sequence to the hammer phase. The
 * base starts Hiding when the last part has been killed. Everything is hidden by the time that
 * sequence raises OnComplete, so End can switch the variant off without a delay.
 */
#include "game/phases/foil/fresca_foil_phase.h"

#include "engine/render/renderer.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/phases/foil/foil_paint.h"

namespace eggshelf {

void FrescaFoilPhase::Initialize(const LevelPhase& levelPhase) {
  HammerFoilPhase::Initialize(levelPhase);
  InitializeHitFx();
}

void FrescaFoilPhase::End() {
  HammerFoilPhase::End();
  node()->SetActive(false);
}

void FrescaFoilPhase::InitializeFoilMaterial() {
  for (const Ref<Renderer>& part : frescaParts) PaintWithFoil(part, {0, 1});
  for (const Ref<Renderer>& part : frescaPartsInv) PaintWithFoil(part, {1, 0});
}

Sequence FrescaFoilPhase::Hiding() {
  constexpr float kSeconds = 0.6f;
  eggSpot->RotateTo(kZero, 0.2f);
  tween::Scale(chocolateCrystal, chocolateCrystalEndScale, 0.5f);
  SendHammerAway();
  foil->ShrinkParts(kSeconds);
  // The stand's turn of 0.2 seconds and the crystal's 0.5 both fit into this wait of 0.6, which is
  // also how long the parts shrink.
  co_await Seconds(kSeconds);
  foil->HideParts();
  eggSpot->node()->SetActive(false);
  OnComplete();
}

}  // namespace eggshelf
