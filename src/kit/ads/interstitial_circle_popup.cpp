/*
 * Counts down to an interstitial in a single popup that is found or built on first use and then
 * kept across reloads. ShowPopup stores the place and the close action, Update runs the clock, and
 * HidePopUp hands the action on to AdsManager or runs it itself. Input is modal from InternalShow
 * until HidePopUp.
 */
#include "kit/ads/interstitial_circle_popup.h"

#include "engine/input/pointers.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ads/ads_manager.h"
#include "kit/qk_manager.h"
#include "kit/quor_kit_assets.h"

namespace eggshelf {
namespace {

using Popup = QuorKitInterstitialCirclePopup;

struct PopupSlot {
  Ref<Popup> instance;
};

// Without a template the popup is a bare node with neither ring nor text, and it still counts
// down.
Node* FindOrMakePopup() {
  for (Node* root : Scene::Current().roots()) {
    if (root->Get<Popup>()) return root;
  }
  const Template& look = QuorKitAssets::Instance().countdownPopup;
  Node* root = look ? Instantiate(look) : CreateNode("")->Add<Popup>()->node();
  root->SetActive(false);
  return root;
}

}  // namespace

Popup& Popup::GetInstance() {
  Ref<Popup>& instance = Service<PopupSlot>().instance;
  if (instance) return *instance;
  Node* root = FindOrMakePopup();
  root->name = "[QuorKitInterstitialCirclePopup]";
  Scene::Current().KeepOnReload(root);
  instance = root->Get<Popup>();
  return *instance;
}

void Popup::Created() {
  Service<Application>().OnPause.Subscribe(this, [this](bool paused) {
    isPaused_ = paused;
    shouldSkipUpdate_ = !paused;  // The first frame back may be as long as the pause.
  });
}

void Popup::ShowPopup(const std::string& place, Action onInterstitialClosed, int countdown) {
  // A second request is not queued: its own action runs at once, and the running countdown keeps
  // its place and action.
  if (isShowing_) {
    QuorKit::trackEvent("qk_interstitial_popup_skip", place, place_);
    if (onInterstitialClosed) onInterstitialClosed();
    return;
  }
  interstitialCloseCallback_ = std::move(onInterstitialClosed);
  place_ = place;
  InternalShow(countdown);
}

void Popup::InternalShow(int countdown) {
  const int fallback = std::max(QKManager::Instance().config.qk_interstitial_popup_delay, 0);
  remainingTime_ = duration_ = countdown > 0 ? countdown : fallback;
  ShowRemainingTime();
  QuorKit::trackEvent("qk_interstitial_popup_show", 0, countdown, place_);
  node()->SetActive(true);
  shouldSkipUpdate_ = isPaused_ = false;
  Service<Pointers>().modal = isShowing_ = true;
}

void Popup::Update() {
  // The skip flag comes last, so it is used up only by a frame that would otherwise have counted.
  if (!isShowing_ || isPaused_ || std::exchange(shouldSkipUpdate_, false)) return;
  remainingTime_ = std::max(remainingTime_ - Time::RealDelta(), 0.f);
  ShowRemainingTime();
  if (remainingTime_ <= 0) HidePopUp("qk_interstitial_popup_hide", false, "");
}

void Popup::ShowRemainingTime() {
  // With 2.3 of 5 seconds left the ring is filled to 0.46 and the text reads 3; rounding up keeps
  // 0 for the very end.
  if (progressBar) progressBar->fillAmount = duration_ > 0 ? remainingTime_ / duration_ : 0;
  if (timerText) timerText->text = fmt::format("{}", std::ceil(remainingTime_));
}

void Popup::HidePopUp(const std::string& eventName, bool force, const std::string& rewardPlace) {
  if (!std::exchange(isShowing_, false)) return;
  node()->SetActive(false);
  Service<Pointers>().modal = false;
  QuorKit::trackEvent(eventName, place_,
                      rewardPlace.empty() ? "" : "rewarded_placement: " + rewardPlace);
  // Emptied before it is called, so the action may open the popup again without its new action
  // being lost.
  const Action onClosed = std::exchange(interstitialCloseCallback_, {});
  // ShowInterstitial runs nothing when it answers false, so exactly one of the two paths runs the
  // action.
  const bool handedOn = !force && AdsManager::ShowInterstitial(place_, onClosed);
  if (!handedOn && onClosed) onClosed();
}

}  // namespace eggshelf
