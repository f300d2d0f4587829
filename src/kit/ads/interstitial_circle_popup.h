#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Image;
class Text;

/// A ring that empties while it counts down, in real time, to an interstitial.
class QuorKitInterstitialCirclePopup : public Component {
 public:
  /// The one popup, which outlives every reload.
  static QuorKitInterstitialCirclePopup& GetInstance();

  Ref<Text> timerText;     ///< Optional.
  Ref<Image> progressBar;  ///< Optional.

  /// `onInterstitialClosed` runs exactly once, whether or not an interstitial comes of it.
  void ShowPopup(const std::string& place, Action onInterstitialClosed, int countdown);
  /// A countdown of 0 or less stands for the kit's setting.
  void InternalShow(int countdown);
  /// Goes on to the interstitial or, with `force`, straight to the close action.
  void HidePopUp(const std::string& eventName, bool force, const std::string& rewardPlace);

  bool isShowing() const { return isShowing_; }

 private:
  void Created() override;
  void Update() override;
  void ShowRemainingTime();

  std::string place_;
  Action interstitialCloseCallback_;
  float remainingTime_ = 0;
  float duration_ = 0;
  bool isShowing_ = false;
  bool isPaused_ = false;
  bool shouldSkipUpdate_ = false;
};

}  // namespace eggshelf
