/*
 * Runs a phase in which vertical drags peel two pairs of foil sheets, one pair after the other. A
 * touch picks the current pair, drags move it, and lifting the finger either lets go or triggers a
 * big swipe, depending on the last drag. Completion comes back through the sheets' events: the
 * first pair turns the stand round and unlocks the second, and the second ends the phase. Play()
 * relies on the paint that Initialize() applies.
 */
#include "game/phases/foil/standart_foil_phase.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/feedback/sound.h"
#include "game/phases/foil/foil.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/foil/foil_paint.h"
#include "game/phases/foil/foil_retreat.h"
#include "game/save/game_stash.h"

namespace eggshelf {
namespace {

constexpr float kFlick = -0.03f;  // Screen heights in one drag.
constexpr float kBigSwipeSeconds = 0.8f;
constexpr float kTurnSeconds = 0.4f;

}  // namespace

void StandartFoilPhase::FoilPair::UpdateTargetAnimationTime(float time) const {
  for (const Ref<Foil>& foil : foilPair) foil->UpdateTargetAnimationTime(time);
}

void StandartFoilPhase::FoilPair::UnGrip() const {
  for (const Ref<Foil>& foil : foilPair) foil->UnGrip();
}

void StandartFoilPhase::FoilPair::OnBigSwipe(float bigSwipeDuration) const {
  for (const Ref<Foil>& foil : foilPair) foil->OnBigSwipe(bigSwipeDuration);
}

bool StandartFoilPhase::FoilPair::IsComplete() const {
  return std::ranges::all_of(foilPair, [](const Foil* foil) { return foil->IsComplete(); });
}

void StandartFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  egg.CreateChocolateEgg();
  hint.Setup<FoilTutorialScreen>(this, &saved::Tutorial::foilEggShowed,
                                 [this] { return isCompelted_; });
  for (const Ref<Foil>& foil : Sheets()) PaintWithFoil(foil->OutsideRenderer(), {0});
  InitializeHandlers();
}

void StandartFoilPhase::Play() {
  MoveStashedEgg();
  feedback_.Begin();
  Sound::Instance().SetStandardFoil();
  OpenFoilView(this, phaseView, hint);
}

void StandartFoilPhase::End() {
  hint.HideTutorial(true);
  StartSequence(HideStandThenVariant(eggSpot, node()));
  ResetHandlers();
  feedback_.End();
}

std::vector<Ref<Foil>> StandartFoilPhase::Sheets() const {
  std::vector<Ref<Foil>> sheets = foilPairs[0].foilPair;
  std::ranges::copy(foilPairs[1].foilPair, std::back_inserter(sheets));
  return sheets;
}

void StandartFoilPhase::InitializeHandlers() {
  InputHandler::OnTouchDown.Subscribe(this, &StandartFoilPhase::OnTouchDownHandler);
  InputHandler::OnTouchDrag.Subscribe(this, &StandartFoilPhase::OnTouchDragHandler);
  InputHandler::OnTouchUp.Subscribe(this, &StandartFoilPhase::OnTouchUpHandler);
  for (const Ref<Foil>& foil : Sheets())
    foil->OnComplete.Subscribe(this, &StandartFoilPhase::OnFoilCompleteHandler);
  pulses_.Begin(vibrationPalleteType);
}

void StandartFoilPhase::ResetHandlers() {
  InputHandler::Unsubscribe(this);
  for (const Ref<Foil>& foil : Sheets()) foil->OnComplete.Unsubscribe(this);
  pulses_.End();
}

void StandartFoilPhase::MoveStashedEgg() {
  const Ref<Node> stashed = GameStash::Get().eggFromChoice;
  // The stashed egg takes the material that the first sheet already wears, so that the two match;
  // without a stashed egg or a renderer this is skipped.
  if (auto* wrapper = stashed ? stashed->GetInChildren<MeshRenderer>() : nullptr)
    wrapper->SetSharedMaterial(Sheets().at(0)->OutsideRenderer()->sharedMaterial());
  arrival.MoveStashedEgg();
}

void StandartFoilPhase::OnTouchDownHandler(const TouchEvent&) {
  // Cleared so that a tap without a drag counts as letting go, whatever the previous drag was.
  lastDelta_ = 0;
  // Chosen once per touch: if the first pair completes in mid-drag, the finger keeps acting on
  // that pair until it is lifted.
  currentFoilPair_ = &foilPairs[secondFoil_ ? 1 : 0];
}

void StandartFoilPhase::OnTouchDragHandler(const TouchEvent& touch) {
  if (!currentFoilPair_) return;
  hint.HideTutorial();
  const FoilTuning& tuning = Service<FoilTuning>();
  lastDelta_ = touch.delta.y / kScreenSize.y;
  // Negated so that a drag towards negative y gives a positive pull. With a limit of 0.02, a delta
  // of -0.05 is clamped to -0.02 and pulls by 0.02. `lastDelta_` itself stays unclamped for the
  // flick test.
  const float pull = -std::clamp(lastDelta_, -tuning.deltaLimit, tuning.deltaLimit);
  currentFoilPair_->UpdateTargetAnimationTime(Time::Delta() * pull * tuning.deltaSmooth);
  pulses_.CheckForVibro();
}

void StandartFoilPhase::OnTouchUpHandler(const TouchEvent&) {
  if (!currentFoilPair_) return;
  hint.ShowDelayTutorial();
  // A last delta of -0.01 lets go, while -0.05 counts as a flick.
  if (lastDelta_ > kFlick) {
    currentFoilPair_->UnGrip();
  } else {
    // A second run alongside the first would be cut short by the first one's StopVibration().
    if (!bigSwipeVibroCor_.IsRunning()) bigSwipeVibroCor_ = StartSequence(VibratingBigSwipe());
    currentFoilPair_->OnBigSwipe(kBigSwipeSeconds);
  }
  currentFoilPair_ = nullptr;
}

Sequence StandartFoilPhase::VibratingBigSwipe() {
  VibrationInitiator::Instance().UpdateVibrationByType(vibrationPalleteType);
  co_await Seconds(0.7f);
  VibrationInitiator::Instance().StopVibration();
}

void StandartFoilPhase::OnFoilCompleteHandler(Foil*) {
  // Called for single sheets, so the pair is checked as a whole; `secondFoil_` makes the turn
  // happen only once.
  if (!secondFoil_ && foilPairs[0].IsComplete()) {
    secondFoil_ = true;
    Sound::Instance().Flip();
    tween::LocalRotate(eggSpot, Vec3(0, 180, 0), kTurnSeconds);
  }
  if (isCompelted_ || !secondFoil_ || !foilPairs[1].IsComplete()) return;
  isCompelted_ = true;
  OnCompleteFx();
  StartSequence(DelayedCompleteDetect());
}

void StandartFoilPhase::OnCompleteFx() {
  VibrationInitiator::Instance().QuickVibrate();
  Sound::Instance().StopAndClearHoldSource();
  Sound::Instance().FoilPhaseComplete();
  for (const Ref<ParticleSystem>& fx : completeFxes) fx->Play();
}

Sequence StandartFoilPhase::DelayedCompleteDetect() {
  // The turn back takes 0.4 seconds and so fits within the one-second wait.
  tween::LocalRotate(eggSpot, kZero, kTurnSeconds);
  co_await Seconds(1);
  OnComplete();
}

}  // namespace eggshelf
