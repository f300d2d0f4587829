/*
 * Runs the capsule step from the first touch to the spilled parts. Touch handlers record the hold
 * and run its feedback, FollowFinger turns the hold into capsule time, and Open notices the point
 * of no return. OnCapsuleFullOpen then starts GetLoot, or the epic offer, whose answer leads to
 * GetLoot or to OnEpicDiscard. GetLoot finishes with OnComplete. Flags that are set once keep the
 * effects, the opening and the answer from happening twice.
 */
#include "game/phases/capsule/hold_capsule_phase.h"

#include "engine/core/log.h"
#include "engine/render/particle_system_utility.h"
#include "engine/scene/time.h"
#include "game/camera/eye.h"
#include "game/feedback/sound.h"
#include "game/input/input_handler.h"
#include "game/phases/capsule/capsule_shell.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/tutorials/tutorial_overlays.h"
#include "game/screens/ui_screens.h"
#include "game/toy/level_toy.h"
#include "game/toy/link_model.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

using ParticleSystemUtility::SetEmission;

constexpr float kCameraSeconds = 0.5f;
constexpr float kHoldSoundFade = 0.1f;
constexpr float kPushSeconds = 0.2f;
constexpr float kLingerSeconds = 1;

}  // namespace

void HoldCapsulePhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  InputHandler::OnTouchDown.Subscribe(this, &HoldCapsulePhase::OnTouchDownHandler);
  InputHandler::OnTouchUp.Subscribe(this, &HoldCapsulePhase::OnTouchUpHandler);
  epicToyScreen_ = UIScreens::Instance().GetElement<IEpicToyScreen>();
  hint.Setup<CapsuleTutorialScreen>(this, &saved::Tutorial::openCapsuleShowed,
                                    [this] { return isCapsuleOpenDetected_ || !enabled(); });
  // Taken once, so that the effect, the offer, the report and the toy all concern the same model.
  modelInfoFromStash_ = ChosenToy();
}

void HoldCapsulePhase::Play() {
  feedback_.Begin();
  if (holdSound) {
    Sound::Instance().SetHoldSourceParams(holdSound, kHoldSoundFade);
  } else {
    Sound::Instance().SetHoldSourceStandardCapsule();
  }
  UIScreens::Instance().GoToScreen(TypeScreen::CAPSULE_PHASE_SCREEN);
  Eye::Instance().DoCamera(phaseView, kCameraSeconds).OnComplete(this, [this] {
    // Whoever is squeezing already needs no hint.
    if (enabled() && !isHolding_ && !isCapsuleOpenDetected_) hint.SelectTutorialOnStart();
  });
  VibrationInitiator::Instance().StopVibration();
}

void HoldCapsulePhase::End() {
  hint.HideTutorial(true);
  // Touches are cut off first, so none can start a push or a sound while the rest is being shut
  // down.
  InputHandler::Unsubscribe(this);
  // It stays in view for a moment, but after a skip it must not go on to release another toy.
  SetEnabled(false);
  // Ends an offer or a GetLoot that is still waiting, which would otherwise go on to call
  // OnComplete later.
  StopSequences();
  // A running push would go on calling Open and could still open the capsule.
  tapTweener_.Kill();
  feedback_.End();
  // Clearing the flag also makes OnAdsMediatorResult ignore an answer that arrives afterwards.
  if (std::exchange(isOfferOpen_, false)) epicToyScreen_->Hide(false);
  tween::DelayedCall(this, kLingerSeconds, [this] { node()->SetActive(false); });
}

void HoldCapsulePhase::OnTouchDownHandler() {
  currentClickTime_ = 0;
  isHolding_ = true;
  hint.HideTutorial();
  // Once the opening effect has played, a new touch still counts as a hold but brings no sound,
  // particles or vibration.
  if (openFxExecuted_) return;
  Sound::Instance().SoundOnHold(true);
  if (holdFx) {
    holdFx->Play();
    SetEmission(holdFx, true, true);
  }
  VibrationInitiator::Instance().UpdateVibrationByType(vibrationType);
}

void HoldCapsulePhase::OnTouchUpHandler() {
  Sound::Instance().SoundOnHold(false);
  VibrationInitiator::Instance().StopVibration();
  if (isCapsuleOpenDetected_) {
    hint.HideTutorial();
  } else {
    // The time was counted by FollowFinger during the hold. With the default limit of 0.1, a touch
    // of 0.05 seconds is a tap and gives a push, while one of 0.3 seconds is not.
    if (currentClickTime_ <= clickDetectTime) Push();
    hint.ShowDelayTutorial();
  }
  isHolding_ = false;
  StopHoldFx();
}

void HoldCapsulePhase::StopHoldFx() {
  if (holdFx) SetEmission(holdFx, false, true);
}

void HoldCapsulePhase::Push() {
  currentClickTime_ = 0;
  // The tween's value is a speed, not a time. With the defaults it falls from 5 to 0 in 0.2
  // seconds, slowly at first, which adds up to about 5 * 0.2 * 0.75 = 0.75 of capsule time. That
  // is short of 0.9, so one tap from closed does not open it.
  tapTweener_ = tween::Float(this, tapAnimationSpeedRise, 0, kPushSeconds, [this](float speed) {
                  Open(speed);
                  VibrationInitiator::Instance().QuickVibrate();
                }).Ease(Ease::InCubic);
}

void HoldCapsulePhase::FollowFinger() {
  if (isHolding_) currentClickTime_ += Time::Delta();
  // Once the opening is detected the capsule rises without a finger. With the defaults, a hold
  // from closed gets to 0.9 in 0.3 seconds.
  if (isHolding_ || isCapsuleOpenDetected_) {
    Open(animationSpeedRise);
  } else if (!tapTweener_.IsActive()) {
    // Reached only when no push is running, as the fall would otherwise eat up the push.
    Shell().UpdateAnimationTime(-animationSpeedDrop * Time::Delta());
  }
}

void HoldCapsulePhase::Open(float speed) {
  Shell().UpdateAnimationTime(speed * Time::Delta());
  // The time moves on in any case, but the part below runs just once. The flag is set before
  // OpenDetected, so IsOpenDetected is already true in there.
  if (isCapsuleOpenDetected_ || Shell().CurrentAnimationTime() < openDetectTime) return;
  isCapsuleOpenDetected_ = true;
  OpenDetected();
}

bool HoldCapsulePhase::PlayOpenFxOnce() {
  // The enabled test comes first, so a call after the phase has ended neither plays nor uses up
  // the flag. The result is true for one call at most.
  if (!enabled() || std::exchange(openFxExecuted_, true)) return false;
  // The hold's sound is a loop, and would drone on under the offer.
  feedback_.End();
  StopHoldFx();
  if (!IsEpicNow(*modelInfoFromStash_)) {
    openFx->Play();
    return true;
  }
  openEpicFx->Play();
  if (needSetOpenFxEmission) SetEmission(openEpicFx, true, true);
  return true;
}

void HoldCapsulePhase::OnCapsuleFullOpen() {
  if (std::exchange(isCapsuleFullOpen_, true)) return;
  hint.HideTutorial(true);
  Shell().HideObjectsAfterOpen();
  OnCapsuleOpened();
  // With advertisements off, or without an epic screen, an epic toy is handed over like any other.
  const bool canOffer = epicToyScreen_ && !GameStash::Get().isAdsOff;
  StartSequence(canOffer && IsEpicNow(*modelInfoFromStash_) ? OfferingEpicToy() : GetLoot());
}

Sequence HoldCapsulePhase::OfferingEpicToy() {
  isOfferOpen_ = true;
  // The screen keeps the handler beyond this level.
  const AdsMediator::ResultHandler onResult = [self = Ref<HoldCapsulePhase>(this)](auto result) {
    if (self) self->OnAdsMediatorResult(result);
  };
  co_await ShowEpicOffer(epicToyScreen_, onResult);
  // The epic effect has been emitting through both waits of the offer and stops only here.
  if (needSetOpenFxEmission) SetEmission(openEpicFx, false, true);
}

void HoldCapsulePhase::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
  // The buttons work on while the screen fades.
  if (!std::exchange(isOfferOpen_, false)) return;
  epicToyScreen_->Hide(false);
  const bool wasWatched = result == AdsMediator::ResultMediator::AdsDone;
  ReportEpicToy(*modelInfoFromStash_, wasWatched);
  // The toy is handed over after a watched advertisement, or after a refusal if noThanksEpic is 1.
  // Any other refusal fails the level and raises OnEpicDiscard, and OnComplete is not called.
  if (wasWatched || QuorKit::gameConfig().noThanksEpic == 1) {
    StartSequence(GetLoot());
    return;
  }
  const int level = PlayerData::Instance().globalLevel.Value;
  QuorKit::trackLevelFailed(level, 0);
  Log("Level fail {}", level);
  OnEpicDiscard();
}

void HoldCapsulePhase::MakeToy() {
  // Lets a variant make the toy early; the call in GetLoot then changes nothing.
  if (linkModel_) return;
  linkModel_ = MakeLevelToy(modelInfoFromStash_);
  linkModel_->node()->SetActive(false);
}

Sequence HoldCapsulePhase::GetLoot() {
  co_await Seconds(delayToRotate);
  const Ref<Node> capsule = Shell().node();
  tween::Rotate(capsule, capsule->rotation() * Euler(openRotateAngle), openRotateDuration)
      .Ease(openRotateCurve);
  MakeToy();
  // Lasts as long as the turn that was started above, so the toy, made hidden in the meantime,
  // shows when the turn is over.
  co_await Seconds(openRotateDuration);
  linkModel_->node()->SetActive(true);
  for (const Ref<LinkModelPart>& part : linkModel_->UseableParts()) {
    smoothLinkedModelScale ? part->ToDropScaleSmooth() : part->ToDropScale();
    // toysPoint is read after the turn, so if it moves with the capsule, the parts come out where
    // the turn has brought it.
    part->node()->SetPosition(Shell().toysPoint->position());
  }
  OnComplete();
}

}  // namespace eggshelf
