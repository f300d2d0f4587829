#pragma once

#include "game/ads/ads_mediator.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

class DustWalletWidget;
class FortuneCircleSegment;
class FortuneWheel;
class PointerDetecter;
class Text;
struct FortuneLoot;

/// Lets the player spin the wheel for dust or for an advertisement, presents the prize, and goes
/// back to the egg choice. Its events drive `FortuneWheelContent`.
class EggsWheelScreen : public FadingScreen {
 public:
  /// The wheel needs stocking.
  Event<> OnOpenFortuneWheel;
  /// It has stopped on this slice.
  Event<FortuneCircleSegment*> OnFortuneWheelComplete;
  /// The player leaves with the prize.
  Event<const FortuneLoot&> OnHideFortuneWheel;

  Ref<FortuneWheel> fortuneWheel;
  /// Its animator knows the trigger "shake".
  Ref<Button> spinButton;
  Ref<Text> priceText;
  Ref<AdsMediator> adsMediator;
  Ref<Button> boostButton;
  /// It has a group of its own.
  Ref<Button> closeButton;
  /// Takes the tap that collects an egg; under `completeButtonsGroup`.
  Ref<PointerDetecter> pointerDetecter;
  Ref<CanvasGroup> wheelGroup, spinButtonsGroup, notEnoughMoneyGroup;
  Ref<CanvasGroup> prizeGroup, completeButtonsGroup;
  float delayToShowModelPrizeAfterWheel = 1;
  float delayToHideScreenAfterWheel = 1;
  /// Of the won egg, from the middle of the canvas in the interface camera's space.
  Vec3 eggPlaneOffset{0, 0, -15};
  float eggScale = 40;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  /// A group takes touches from the moment that it is told to appear.
  static void FadeGroup(CanvasGroup* faded, float targetAlpha, bool immediate);
  void SetCloseButton(bool state);
  void SetRewardButtonAs(bool state);
  void ActivateModelPrize(FortuneCircleSegment* segment);

 private:
  void Created() override;
  void Update() override { UpdateWayOut(); }

  void UpdateWayOut();
  void OnSpinButtonClickHandler();
  /// Takes the price from the money, and shows it going. The money is saved with the prize.
  void DistinctMoney(int price);
  void ShowNotEnoughMoney();
  void OnAdsMediatorResult(ResultMediator result);
  void Spin(bool byReward);
  void OnIFortuneWheelComplete(FortuneCircleSegment* segment);
  Sequence PresentingEgg(Ref<FortuneCircleSegment> segment);
  Sequence LeavingSoon();
  /// Back to the egg choice, with or without a prize.
  void OnCloseButtonClickHandler();
  /// Also collects the prize.
  void OnOkButtonClickHandler();

  Ref<DustWalletWidget> walletWidget_;
  Ref<FortuneCircleSegment> winSegment_;
  bool hasPendingWin_ = false;
};

}  // namespace eggshelf
