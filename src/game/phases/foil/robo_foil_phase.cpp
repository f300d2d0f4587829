/*
 * Shares one tap-to-open flow between two kinds of ball. The base class filters touches, plays the
 * effects and hands accepted taps to TapBall(). A subclass calls Open() once its ball is done, and
 * the base then waits, hides the ball through HideBall() and completes the phase. One subclass
 * learns that its ball is done from the ball's event, the other by counting its own steps.
 */
#include "game/phases/foil/robo_foil_phase.h"

#include "engine/render/particle_system.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/foil/foil_paint.h"
#include "game/phases/foil/foil_retreat.h"
#include "game/phases/foil/roboball.h"
#include "game/phases/foil/roboball_animation.h"

namespace eggshelf {

void TapBallFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  hint.Setup<TapTutorialScreen>(this, &saved::Tutorial::roboFoilShowed,
                                [this] { return isCapsuleFullOpen_; });
  InputHandler::OnTouchDown.Subscribe(this, &TapBallFoilPhase::OnTouchDownHandler);
  InputHandler::OnTouchUp.Subscribe(this, [this](const TouchEvent&) { hint.ShowDelayTutorial(); });
  PrepareBall();
}

void TapBallFoilPhase::Play() {
  arrival.MoveStashedEgg();
  OpenFoilView(this, phaseView, hint).OnComplete(this, [this] { isInitialized_ = true; });
}

void TapBallFoilPhase::End() {
  InputHandler::Unsubscribe(this);
  hint.HideTutorial(true);
  StartSequence(HideStandThenVariant(eggSpot, node()));
}

void TapBallFoilPhase::OnTouchDownHandler(const TouchEvent& touch) {
  // Until the view has opened a tap does nothing, not even hide the hint.
  if (!isInitialized_) return;
  hint.HideTutorial();
  // Keeps later taps from TapBall(), which in the stepped ball would otherwise index past the end
  // of `animationSteps`.
  if (isCapsuleFullOpen_) return;
  foilSound->PlayNext();
  touchFx->Play();
  TapBall(touch.position);
}

void TapBallFoilPhase::Open() {
  isCapsuleFullOpen_ = true;
  openFx->Play();
  StartSequence(ContinueAfterDelay());
}

Sequence TapBallFoilPhase::ContinueAfterDelay() {
  co_await Seconds(1);
  HideBall();
  OnComplete();
}

void RoboFoilPhase::PrepareBall() {
  roboball->OnAllRigibodiesKilled.Subscribe(this, [this] {
    StartSequence(SetingChocolateToEggPoint());
    Open();
  });
  ride_.Begin(chocolateEgg, roboball->Root());
}

void RoboFoilPhase::End() {
  roboball->OnAllRigibodiesKilled.Unsubscribe(this);
  TapBallFoilPhase::End();
}

void RoboFoilPhase::TapBall(Vec2 screenPos) { roboball->Hit(screenPos); }

void RoboFoilPhase::HideBall() { roboball->HideObjectsAfterOpen(); }

Sequence RoboFoilPhase::SetingChocolateToEggPoint() {
  constexpr float kSeconds = 0.1f;
  // Runs beside the one-second wait in ContinueAfterDelay(): a delay above 1 would end the ride
  // only after the ball is hidden and the phase complete.
  co_await Seconds(delayToResetChocolateEgg);
  ride_.End(eggSpot, kSeconds);
}

void RoboAnimationFoilPhase::PrepareBall() {
  egg.CreateChocolateEgg();
  if (renderers.empty()) return;
  PaintWithFoil(renderers.at(0), {0, 1, 2});
  PaintWithFoil(renderers.at(1), {3, 4, 5});
}

void RoboAnimationFoilPhase::TapBall(Vec2) {
  SquashStand();
  // The increment comes first, so entry 0 is skipped and the list needs at least two entries. With
  // four entries, the taps play 1, 2 and 3, and the third opens the ball.
  const AnimationStep& step = animationSteps.at(++currentAnimationStep_);
  roboball->UpdateAnimationTime(step.animationTime, step.reachDuration);
  VibrationInitiator::Instance().QuickVibrate();
  if (currentAnimationStep_ + 1 < animationSteps.size()) return;
  GrowEgg();
  Open();
}

void RoboAnimationFoilPhase::HideBall() { roboball->HideObjectsAfterOpen(); }

void RoboAnimationFoilPhase::SquashStand() {
  constexpr float kSquash = 0.95f, kSeconds = 0.1f;
  Timeline(eggSpot)
      .Append(tween::Scale(eggSpot, kSquash, kSeconds))
      .Append(tween::Scale(eggSpot, 1, kSeconds));
}

// Takes half a second, which fits within the one-second wait that Open() starts.
void RoboAnimationFoilPhase::GrowEgg() {
  constexpr float kSeconds = 0.5f;
  tween::Scale(chocolateEggTransform, egg.eggSet().chocolateEndScale, kSeconds);
  tween::Rotate(chocolateEggTransform, egg.eggSet().chocolateEndRotation, kSeconds);
}

}  // namespace eggshelf
