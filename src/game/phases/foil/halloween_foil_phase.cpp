/*
 * Counts taps on an egg until it bursts, then moves and scales what is left into place and
 * completes. Taps have no effect until the camera has landed, which sets isInitialized_, and none
 * once the burst has cleared canClick_. The same flag tells the hint that its lesson is over. End
 * drops the input subscriptions first, then hides the stand at once and the variant a quarter of a
 * second later.
 */
#include "game/phases/foil/halloween_foil_phase.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/foil/foil_paint.h"
#include "game/phases/foil/foil_retreat.h"
#include "game/props/halloween_egg.h"

namespace eggshelf {

void HalloweenFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  hint.Setup<TapTutorialScreen>(this, &saved::Tutorial::roboFoilShowed,
                                [this] { return !canClick_; });
  InputHandler::OnTouchDown.Subscribe(this, &HalloweenFoilPhase::OnTouchDownHandler);
  InputHandler::OnTouchUp.Subscribe(this, [this](const TouchEvent&) { hint.ShowDelayTutorial(); });
  InitializeFoilMaterial();
}

void HalloweenFoilPhase::Play() {
  arrival.MoveStashedEgg();
  OpenFoilView(this, phaseView, hint, Ease::OutSine).OnComplete(this, [this] {
    isInitialized_ = true;
  });
}

void HalloweenFoilPhase::End() {
  InputHandler::Unsubscribe(this);
  StartSequence(HideStandThenVariant(eggSpot, node(), 0.25f));
  hint.HideTutorial(true);
}

// Renderers that were authored with the same first material are painted alike.
void HalloweenFoilPhase::InitializeFoilMaterial() {
  const std::vector<std::vector<int>> entriesOfGroup = {{0}, {1, 2}, {3}, {2, 1}};
  std::vector<MaterialPtr> groups;
  for (MeshRenderer* renderer : eggSpot->GetAllInChildren<MeshRenderer>()) {
    // An unknown material gives an index equal to the size, which opens a new group. First
    // materials A, B, A, C fall into groups 0, 1, 0, 2; a fifth distinct one would keep its own
    // paint. The material must be recorded before painting, which replaces it.
    const size_t group = std::ranges::find(groups, renderer->sharedMaterial()) - groups.begin();
    if (group == groups.size()) groups.push_back(renderer->sharedMaterial());
    if (group < entriesOfGroup.size()) PaintWithFoil(renderer, entriesOfGroup[group]);
  }
}

void HalloweenFoilPhase::OnTouchDownHandler(const TouchEvent&) {
  if (!isInitialized_) return;
  if (canClick_) Click();
  hint.HideTutorial();
}

void HalloweenFoilPhase::Click() {
  VibrationInitiator::Instance().QuickVibrate();
  foilSound->PlayNext();
  // The limit is tested before stepping, so the tap that finds it already reached bursts the egg,
  // and the effect plays only when a step was really taken.
  if (egg->IsMaxClickReached()) {
    StartSequence(Exploding());
  } else if (egg->NextStep()) {
    touchFx->Play();
  }
}

Sequence HalloweenFoilPhase::Exploding() {
  constexpr float kGrowSeconds = 0.5f;
  egg->Explode();
  // From here on a tap just hides the hint, so it can't start a second burst during the waits
  // below.
  canClick_ = false;
  kettle->SetActive(true);
  OnExplode();
  co_await RealSeconds(2.5f);
  tween::Move(chocolateEgg, completeTargetPosition, kGrowSeconds);
  // Both tweens last half a second, so awaiting this one covers the move too; completion comes
  // about 3 seconds after the burst.
  co_await tween::Scale(chocolateEgg, completeTargetScale, kGrowSeconds);
  OnComplete();
}

}  // namespace eggshelf
