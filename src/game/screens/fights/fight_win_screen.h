#pragma once

#include "game/ads/ads_mediator.h"
#include "game/screens/fading_screen.h"
#include "game/screens/widgets/progress_widget.h"

namespace eggshelf {

class Text;

/// A won fight: counts the reward up, and offers more of it for an advertisement.
class FightWinScreen : public FadingScreen {
 public:
  Event<> OnNoThanksButtonClick, OnRewardComplete;

  Ref<AdsMediator> adsMediator;
  Ref<Node> moneyRT;  ///< Holds the label; the coins fly from here.
  Ref<Text> moneyRewardText;
  Ref<ProgressWidget> progressWidget;
  float moneyCountDelay = 1;  // seconds

  /// Always at once.
  void Show(bool immediately) override;

  /// `immediate` only gives the count-up its goal; otherwise the label jumps to it with a pop.
  void UpdateMoneyReward(int moneyCount, bool immediate);

  /// Where the reward's coins start their flight.
  const Ref<Node>& MoneyRT() const { return moneyRT; }

  void InitializeWidget(int stepsCount, int currentStep) {
    progressWidget->InitializeWidget(stepsCount, currentStep);
  }
  void UpdateWidget(int currentStepId) { progressWidget->UpdateWidget(currentStepId); }
  void CompleteActiveStep(float delay);

 private:
  Sequence CountingMoney();
  void ShowMoney(int amount);
  void OnOfferResult(ResultMediator result);

  int moneyCount_ = 0;
};

}  // namespace eggshelf
