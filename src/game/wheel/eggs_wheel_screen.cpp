/*
 * Runs one visit to the wheel, from stocking it to handing over the prize. Show resets the state,
 * has a spun wheel restocked, and offers a spin for money or for an advertisement; both ways meet
 * in Spin. When the wheel stops, winSegment_ and hasPendingWin_ record the win, listeners are
 * told, and a sequence either presents the egg and waits for a tap or leaves by itself. Both
 * endings go through OnOkButtonClickHandler, which reports the prize as the player leaves.
 */
#include "game/wheel/eggs_wheel_screen.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "game/ads/ads_wraper.h"
#include "game/feedback/vibration_initiator.h"
#include "game/input/item_chooser_lock.h"
#include "game/save/player_data.h"
#include "game/screens/before_canvas.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/ui_screens.h"
#include "game/screens/widgets/dust_wallet_widget.h"
#include "game/screens/widgets/ui_progress_egg.h"
#include "game/wheel/fortune_circle_segment.h"
#include "game/wheel/fortune_wheel_content.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr float kCloseFadeSeconds = 1;
constexpr float kMessageSeconds = 2;
constexpr float kEggFlightSeconds = 0.4f;
constexpr float kSecondsToPrizeText = 0.5f;
constexpr float kEggFadeSeconds = 0.22f;

int SpinPrice() { return FortuneWheelContent::Instance().spinPrice; }

bool CanPay() { return PlayerData::Instance().money.Value >= SpinPrice(); }

bool CanWatchAd() {
  return Service<Application>().isInternetReachable &&
         AdsWraper::IsRewardedAvailable(QuorKitApp::kRewardedFortuneWheel);
}

}  // namespace

void EggsWheelScreen::Created() {
  walletWidget_ = UIScreens::Instance().GetElement<DustWalletWidget>();
  spinButton->OnClick.Subscribe(this, &EggsWheelScreen::OnSpinButtonClickHandler);
  closeButton->OnClick.Subscribe(this, &EggsWheelScreen::OnCloseButtonClickHandler);
  pointerDetecter->OnPointerDownAction.Subscribe(this, &EggsWheelScreen::OnOkButtonClickHandler);
  fortuneWheel->OnFortuneWheelComplete.Subscribe(this, &EggsWheelScreen::OnIFortuneWheelComplete);
}

void EggsWheelScreen::Show(bool immediately) {
  FadingScreen::Show(immediately);
  group->interactable = true;
  winSegment_ = nullptr;
  hasPendingWin_ = false;
  ItemChooserLock::Get().IsDisabled = true;
  // Stocking comes before UpdateSegments, which builds the slices from the new stock and clears
  // the flag that HaveRotated reads. A wheel that was not spun keeps its prizes.
  if (fortuneWheel->HaveRotated()) OnOpenFortuneWheel();
  fortuneWheel->UpdateSegments();

  for (CanvasGroup* shown : {wheelGroup, spinButtonsGroup}) FadeGroup(shown, 1, true);
  for (CanvasGroup* hidden : {completeButtonsGroup, prizeGroup, notEnoughMoneyGroup}) {
    FadeGroup(hidden, 0, true);
  }
  // UpdateWayOut does nothing while the close button is not interactable, as a spin leaves it, so
  // the button is switched on first.
  SetCloseButton(true);
  UpdateWayOut();
  priceText->text = std::to_string(SpinPrice());
  if (PlayerData::Instance().money.Value > 0) walletWidget_->Reveal();
  adsMediator->Disable();
  adsMediator->ShowOffer(QuorKitApp::kRewardedFortuneWheel);
  adsMediator->callbackResult = [this](ResultMediator result) { OnAdsMediatorResult(result); };
}

void EggsWheelScreen::Hide(bool immediately) {
  ItemChooserLock::Get().IsDisabled = false;
  // A spin that began while it fades out would be paid for and never end.
  group->interactable = false;
  fortuneWheel->HideLoots();
  const Ref<FortuneCircleSegment> won = std::exchange(winSegment_, nullptr);
  if (won && won->EggObject()) won->EggObject()->Hide(immediately ? 0 : kEggFadeSeconds);
  FadingScreen::Hide(immediately);
}

// A newcomer is to try the wheel before leaving, but must not be shut in with no way to spin.
void EggsWheelScreen::UpdateWayOut() {
  // Runs each frame through Update. A button switched off by a spin is left alone, as is one
  // during an advertisement. Otherwise a player at step 0 with too little money and no
  // advertisement to watch sees the button, and loses it again once either way to spin opens.
  if (!closeButton->interactable || AdsWraper::IsAdsProcess()) return;
  const bool hasSpun = PlayerData::Instance().fortuneStep.Value != 0;
  closeButton->node()->SetActive(hasSpun || !(CanPay() || CanWatchAd()));
}

void EggsWheelScreen::FadeGroup(CanvasGroup* faded, float targetAlpha, bool immediate) {
  tween::KillAll(faded);
  // Touches follow the target, not the current alpha: a group on its way to 0 stops taking them at
  // once, which keeps a second press from paying during the fade.
  faded->interactable = faded->blocksRaycasts = targetAlpha != 0;
  if (immediate) {
    faded->alpha = targetAlpha;
  } else {
    tween::Fade(faded, targetAlpha, ScreenFade::kSeconds);
  }
}

void EggsWheelScreen::SetCloseButton(bool state) {
  CanvasGroup* closeGroup = closeButton->node()->Get<CanvasGroup>();
  tween::KillAll(closeGroup);
  // The bool serves as the target alpha, 1 or 0.
  tween::Fade(closeGroup, state, kCloseFadeSeconds);
  closeButton->interactable = state;
}

void EggsWheelScreen::SetRewardButtonAs(bool state) { boostButton->node()->SetActive(state); }

void EggsWheelScreen::OnSpinButtonClickHandler() {
  if (!CanPay()) return ShowNotEnoughMoney();
  DistinctMoney(SpinPrice());
  Spin(false);
}

void EggsWheelScreen::DistinctMoney(int price) {
  int& money = PlayerData::Instance().money.Value;
  money -= price;
  walletWidget_->UpdateAmount(money);
  walletWidget_->PlayDistinctFx();
}

void EggsWheelScreen::ShowNotEnoughMoney() {
  walletWidget_->NotEnoughShake();
  spinButton->node()->Get<Animator>()->SetTrigger("shake");
  // Another press during the message restarts it, instead of leaving two timelines to work on one
  // alpha.
  tween::KillAll(notEnoughMoneyGroup);
  Timeline(notEnoughMoneyGroup)
      .Append(tween::Fade(notEnoughMoneyGroup, 1, ScreenFade::kSeconds))
      .AppendInterval(kMessageSeconds)
      .Append(tween::Fade(notEnoughMoneyGroup, 0, ScreenFade::kSeconds));
}

void EggsWheelScreen::OnAdsMediatorResult(ResultMediator result) {
  if (result != ResultMediator::AdsDone) return;
  SetRewardButtonAs(false);
  Spin(true);
}

void EggsWheelScreen::Spin(bool byReward) {
  VibrationInitiator::Instance().QuickVibrate();
  FadeGroup(spinButtonsGroup, 0, false);
  SetCloseButton(false);
  fortuneWheel->RotateWheel(byReward);
}

void EggsWheelScreen::OnIFortuneWheelComplete(FortuneCircleSegment* segment) {
  winSegment_ = segment;
  hasPendingWin_ = true;
  OnFortuneWheelComplete(segment);
  segment->Select();
  StartSequence(segment->Loot().IsModel() ? PresentingEgg(segment) : LeavingSoon());
}

// Presents an egg without marking a pending win, so the tap that ends it raises OnHideFortuneWheel
// only if a spin's win is still open.
void EggsWheelScreen::ActivateModelPrize(FortuneCircleSegment* segment) {
  winSegment_ = segment;
  StartSequence(PresentingEgg(segment));
}

Sequence EggsWheelScreen::PresentingEgg(Ref<FortuneCircleSegment> segment) {
  co_await Seconds(delayToShowModelPrizeAfterWheel);
  FadeGroup(wheelGroup, 0, false);
  ShowUpEgg(segment->EggObject()->node(), eggPlaneOffset, eggScale, kEggFlightSeconds);
  fortuneWheel->HideLoots();
  co_await Seconds(kSecondsToPrizeText);
  FadeGroup(prizeGroup, 1, false);
  // The tap target comes up last, so with the default delay an egg cannot be collected in the
  // first 1.5 seconds of this sequence.
  FadeGroup(completeButtonsGroup, 1, false);
}

Sequence EggsWheelScreen::LeavingSoon() {
  co_await Seconds(delayToHideScreenAfterWheel);
  OnOkButtonClickHandler();
}

void EggsWheelScreen::OnCloseButtonClickHandler() {
  UIScreens::Instance().GoToScreen(TypeScreen::CHOICE_PHASE_SCREEN);
}

void EggsWheelScreen::OnOkButtonClickHandler() {
  Log("eggWheelScreen OK click");
  // Hide empties winSegment_, so the slice is held here before leaving the screen.
  const Ref<FortuneCircleSegment> won = winSegment_;
  OnCloseButtonClickHandler();
  FadeGroup(completeButtonsGroup, 0, false);
  // The exchange lets each win be reported once, however often this handler runs.
  if (std::exchange(hasPendingWin_, false) && won) OnHideFortuneWheel(won->Loot());
}

}  // namespace eggshelf
