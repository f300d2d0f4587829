#pragma once

#include <memory>

#include "game/ads/ads_mediator.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

class Image;
class ModelSet;
class PointerDetecter;
class Text;
class UIProgressEgg;

/// Fills an egg of the next set by as much as this level has brought that set nearer. A full egg
/// unlocks the set.
class CollectionProgressScreen : public FadingScreen {
 public:
  /// Shares of the way from the last unlocked set to the next.
  struct Periods {
    float from = 0;
    float to = 0;
  };

  Event<> OnOkButtonClick;
  /// For the looks: the share that is on show, and the moment at which the egg is full.
  Event<float> OnFill;
  Event<> OnUnlock;

  /// Claims the unlocked set.
  Ref<Button> okButton;
  Ref<AdsMediator> adsMediator;
  Ref<Node> ingredientInfoRT;
  /// The bar with the percentage; a fill that unlocks the set goes without it.
  Ref<Node> ingredientProgressRT;
  Ref<Text> openProgressText;
  Ref<Image> shine;
  Ref<PointerDetecter> pointerDetecter;
  Ref<Text> tapToContinueText;
  float delayAfterFill = 1;
  /// From the middle of the canvas, in the interface camera's space.
  Vec3 eggPlaneOffset{0, 0, -10};
  float eggScale = 45;

  /// Works out the shares for the level being finished, so before the level number is raised.
  void CheckForModelSet();
  /// Runs the fill; the screen must be showing.
  void UpdateProgress();
  void Hide(bool immediately) override;

  Periods periods() const { return periods_; }
  const std::shared_ptr<ModelSet>& targetSet() const { return targetSet_; }

 private:
  void Created() override;
  Sequence Filling();
  void PlaceEgg();
  void DismissEgg();
  void ShowFill(float fill);
  void ShowUnlock();
  void OfferNewSet();
  void ShowClaimButton();
  void OfferTap(bool offered);
  void GoOn();

  Periods periods_;
  std::shared_ptr<ModelSet> targetSet_;
  Ref<UIProgressEgg> progressEgg_;
  SequenceHandle filling_;
  Tween fill_;
};

}  // namespace eggshelf
