/*
 * Holds the shared painting of woven shells and two ways to close them. LozaFoilPhase completes as
 * soon as the last part is killed and leaves the tidying to End, while LozaNestFoilPhase tidies
 * first and completes afterwards. That is why the first hides its variant with a delay and the
 * second at once.
 */
#include "game/phases/foil/loza_foil_phase.h"

#include "engine/render/renderer.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/phases/foil/foil_paint.h"

namespace eggshelf {
namespace {

constexpr float kTurnBackSeconds = 0.2f;

}  // namespace

void WovenFoilPhase::InitializeLozaFoilMaterial() {
  for (const Ref<Renderer>& loza : lozas) PaintWithFoil(loza, {0});
  for (const Ref<Renderer>& grass : lozaGrass) PaintWithFoil(grass, {1});
}

void LozaFoilPhase::Initialize(const LevelPhase& levelPhase) {
  HammerFoilPhase::Initialize(levelPhase);
  InitializeHitFx();
}

void LozaFoilPhase::End() {
  HammerFoilPhase::End();
  // The handler override doesn't start Hiding, so it runs from here, after the base has disarmed
  // the hammer that is about to leave. The variant's node stays active for its 1.3 seconds.
  StartSequence(Hiding());
}

void LozaFoilPhase::OnAllEggKilledHandler() {
  isCompelted_ = true;
  OnComplete();
}

Sequence LozaFoilPhase::Hiding() {
  eggSpot->RotateTo(kZero, kTurnBackSeconds);
  co_await Seconds(kTurnBackSeconds);
  SendHammerAway();
  co_await Seconds(0.6f);
  foil->HideParts();
  eggSpot->node()->SetActive(false);
  co_await Seconds(0.5f);
  node()->SetActive(false);
}

void LozaNestFoilPhase::End() {
  HammerFoilPhase::End();
  node()->SetActive(false);
}

Sequence LozaNestFoilPhase::Hiding() {
  // The variant vanishes as it ends, so the twigs and the hatchet must have left by then.
  constexpr float kLeaveSeconds = 0.5f;
  eggSpot->RotateTo(kZero, kTurnBackSeconds);
  // Shrinking lasts 0.2 + 0.5 = 0.7 seconds, the sum of both waits, so the parts are hidden just
  // as they finish.
  foil->ShrinkParts(kTurnBackSeconds + kLeaveSeconds);
  co_await Seconds(kTurnBackSeconds);
  SendHammerAway();
  co_await Seconds(kLeaveSeconds);
  foil->HideParts();
  eggSpot->node()->SetActive(false);
  OnComplete();
}

}  // namespace eggshelf
