/*
 * Carries a rewarded offer from `ShowOffer` to a result. `ShowOffer` stores the key and resets the
 * buttons, and `Update` then brings in the no-thanks button after its delay and polls until an ad
 * is ready. `TakeOffer` shows the ad, whose callback ends in `OnCloseReward`. An empty key means
 * that there is no offer and stops the polling, while `isPlaying_` keeps a second press from
 * starting another ad.
 */
#include "game/ads/ads_mediator.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "game/ads/ads_wraper.h"
#include "game/ads/popup_message.h"
#include "game/feedback/vibration_initiator.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kSpinnerStep = 45;

bool IsOnline() { return Service<Application>().isInternetReachable; }

void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

void SetInteractable(Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

void SetOffered(Button* button, bool offered) {
  SetInteractable(button, offered);
  if (button) button->node()->SetActive(offered);
}

// Runs at every reset, so the old handlers are cleared first; otherwise one click would call the
// handler several times. Handlers added elsewhere are cleared as well.
void Wire(Button* button, AdsMediator* mediator, void (AdsMediator::*handler)()) {
  if (!button) return;
  button->OnClick.Clear();
  button->OnClick.Subscribe(mediator, handler);
}

}  // namespace

void AdsMediator::ShowOffer(std::string key) {
  Log("Show offer: {}", key);
  key_ = std::move(key);
  AdsWraper::TrackRewardedOffer(key_);
  ResetState(false);
}

// After an ad that was broken off, no-thanks is offered at once; for a new offer it waits for the
// delay, counted in real time.
void AdsMediator::ResetState(bool isCloseAds) {
  isPlaying_ = false;
  ShowAvailability(false);
  Wire(takeOffer, this, &AdsMediator::TakeOffer);
  Wire(noThanks, this, &AdsMediator::OnNoThanks);
  SetOffered(takeOffer, true);
  SetOffered(noThanks, isCloseAds);
  noThanksDue_.reset();
  if (!isCloseAds) noThanksDue_ = Time::RealNow() + TIME_SHOW_NO_TAHNKS;
  OnResetState();
  UIScreens::Instance().SetInteractable(true);
}

void AdsMediator::Disable() {
  // Or a lone no-thanks button would turn up for an offer that is gone.
  noThanksDue_.reset();
  key_.clear();
  SetActive(progress, false);
  SetActive(available, false);
  SetOffered(noThanks, false);
  SetOffered(takeOffer, false);
  OnDisabled();
}

void AdsMediator::Update() {
  if (noThanksDue_ && Time::RealNow() >= *noThanksDue_) {
    noThanksDue_.reset();
    SetOffered(noThanks, true);
  }
  if (!key_.empty() && !isRewardedAvailable_) Poll();
}

// Runs each frame until an ad is found, but asks only when more than 0.1 seconds have passed. The
// spinner moves on with each check, so eight checks of 45 degrees make a turn.
void AdsMediator::Poll() {
  if (progress) progress->SetLocalEuler({0, 0, angle_});
  if (Time::Now() - polledAt_ <= kPollSeconds) return;
  angle_ += kSpinnerStep;
  polledAt_ = Time::Now();
  if (!IsAdReady()) return;
  // Frees the button that `TakeOffer` switched off when no ad was ready.
  SetInteractable(takeOffer, true);
  ShowAvailability(true);
}

bool AdsMediator::IsAdReady() const { return IsOnline() && AdsWraper::IsRewardedAvailable(key_); }

void AdsMediator::ShowAvailability(bool isReady) {
  isRewardedAvailable_ = isReady;
  SetActive(available, isReady);
  SetActive(progress, !isReady);
}

void AdsMediator::TakeOffer() {
  if (isPlaying_) return;
  OnClick();
  UIScreens& screens = UIScreens::Instance();
  if (!IsOnline()) Ref<PopupMessage>(screens.GetElement<PopupMessage>())->ShowMessage();
  // Asked afresh, as the last poll may be out of date. A no here also starts the polling again.
  ShowAvailability(IsAdReady());
  // Offline the player may try again; otherwise the poll or the next offer frees the button.
  SetInteractable(takeOffer, !IsOnline());
  // Blocks the screens while an ad is shown; the callback has to free them, whatever the outcome.
  screens.SetInteractable(!isRewardedAvailable_);
  if (!isRewardedAvailable_) return OnLoadOffer();

  // All this comes first, as the kit may report a failure before it returns.
  isPlaying_ = true;
  noThanksDue_.reset();
  SetOffered(noThanks, false);
  VibrationInitiator::Instance().QuickVibrate();
  // The mediator may be gone by the time the ad closes. The screens must be freed even then, if
  // they still exist.
  AdsWraper::ShowRewarded(key_, [self = Ref<AdsMediator>(this)](bool rewarded) {
    if (self) return self->OnCloseReward(rewarded);
    if (UIScreens* remaining = UIScreens::Find()) remaining->SetInteractable(true);
  });
}

void AdsMediator::OnCloseReward(bool rewarded) {
  isPlaying_ = false;
  noThanksDue_.reset();
  if (rewarded) {
    SetOffered(noThanks, false);
  } else {
    // The key is kept, so the same offer can be taken again.
    ResetState(true);
  }
  // Needed for the rewarded case, which does not pass through `ResetState`.
  UIScreens::Instance().SetInteractable(true);
  const ResultMediator result = rewarded ? ResultMediator::AdsDone : ResultMediator::AdsAbort;
  Report(result);
  OnResult(result);
}

// Unlike `Disable`, this leaves the buttons in view and only stops them from taking presses, so
// the choice is reported once.
void AdsMediator::OnNoThanks() {
  // The poll would free the button of a declined offer again.
  key_.clear();
  SetInteractable(takeOffer, false);
  SetInteractable(noThanks, false);
  Report(ResultMediator::NoThanks);
  VibrationInitiator::Instance().QuickVibrate();
}

void AdsMediator::Report(ResultMediator result) const {
  // A copy, as the handler may put another in its own place.
  if (const ResultHandler handler = callbackResult) handler(result);
}

void AdsMediator::ChangeDisplayInfo(Node* spinner, Node* badge) {
  progress = spinner;
  available = badge;
}

}  // namespace eggshelf
