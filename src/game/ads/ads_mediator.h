#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Button;

/// Runs one rewarded offer: a button that plays an advertisement, and one that declines it.
/// A screen calls `ShowOffer` and sets `callbackResult`.
class AdsMediator : public Component {
 public:
  enum class ResultMediator { NoThanks, AdsDone, AdsAbort };
  using ResultHandler = std::function<void(ResultMediator)>;

  /// Real seconds for which the no-thanks button is held back.
  static constexpr float TIME_SHOW_NO_TAHNKS = 3;

  Event<> OnDisabled, OnClick, OnLoadOffer, OnResetState;
  /// Hears how an advertisement ended, but not of a refusal.
  Event<ResultMediator> OnResult;

  /// The spinner while no advertisement is ready, and the badge once one is.
  Ref<Node> progress, available;
  /// Either may be missing.
  Ref<Button> takeOffer, noThanks;
  ResultHandler callbackResult;

  void ShowOffer(std::string key);
  /// Hides the offer.
  void Disable();
  void TakeOffer();
  void OnNoThanks();
  void OnCloseReward(bool rewarded);
  /// Back to waiting. After an advertisement has closed, no-thanks is offered at once.
  void ResetState(bool isCloseAds);

  void SetKey(std::string key) { key_ = std::move(key); }
  void SetAction(ResultHandler handler) { callbackResult = std::move(handler); }
  void ChangeDisplayInfo(Node* spinner, Node* badge);

 private:
  void Update() override;
  void Poll();
  bool IsAdReady() const;
  void ShowAvailability(bool isReady);
  void Report(ResultMediator result) const;

  std::string key_;
  float angle_ = 0;
  double polledAt_ = 0;
  bool isRewardedAvailable_ = false;
  bool isPlaying_ = false;
  std::optional<double> noThanksDue_;
};

using ResultMediator = AdsMediator::ResultMediator;

}  // namespace eggshelf
