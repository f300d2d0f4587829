/*
 * Showing the screen starts the count-up of the reward and puts up the rewarded offer, whose
 * result comes back through a callback. A watched advertisement raises one event; a refusal brings
 * an interstitial and then raises the other. The count-up and the label's pop both read
 * moneyCount_ while they run, so they follow its latest value.
 */
#include "game/screens/fights/fight_win_screen.h"

#include "engine/ui/text.h"
#include "game/screens/controls/popping_button.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.15f;

}  // namespace

void FightWinScreen::Show(bool) {
  FadingScreen::Show(true);
  StartSequence(CountingMoney());
  adsMediator->Disable();
  adsMediator->ShowOffer(QuorKitApp::kRewardedGetX3);
  adsMediator->callbackResult = [this](ResultMediator result) { OnOfferResult(result); };
}

Sequence FightWinScreen::CountingMoney() {
  ShowMoney(0);
  co_await Seconds(moneyCountDelay);
  // One unit a frame: a sum of 120 takes 121 frames, about two seconds at 60 a second. The bound
  // is read anew on each pass, so a sum that arrives during the delay or the count still becomes
  // the goal.
  for (int shown = 0; shown <= moneyCount_; ++shown) {
    ShowMoney(shown);
    co_await NextFrame();
  }
  ShowMoney(moneyCount_);
}

void FightWinScreen::ShowMoney(int amount) { moneyRewardText->text = "+" + std::to_string(amount); }

void FightWinScreen::UpdateMoneyReward(int moneyCount, bool immediate) {
  moneyCount_ = moneyCount;
  if (immediate) return ShowMoney(0);
  Timeline(this)
      .Append(tween::Scale(moneyRT, kPopScale, kPopSeconds))
      .AppendCallback([this] { ShowMoney(moneyCount_); })
      .Append(tween::Scale(moneyRT, 1.f, kPopSeconds));
}

void FightWinScreen::CompleteActiveStep(float delay) {
  if (delay == 0) return progressWidget->CompleteActiveStep();
  tween::DelayedCall(this, delay, [this] { progressWidget->CompleteActiveStep(); });
}

void FightWinScreen::OnOfferResult(ResultMediator result) {
  if (result == ResultMediator::AdsDone) OnRewardComplete();
  if (result != ResultMediator::NoThanks) return;
  // Straight from the kit: no switch or level limit applies to this one.
  QuorKit::showInterstitial(QuorKitApp::kInterstitialFightWin);
  PlayContinueFeedback();
  OnNoThanksButtonClick();
}

}  // namespace eggshelf
