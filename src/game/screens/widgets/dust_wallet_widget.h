#pragma once

#include "game/screens/fading_screen.h"

namespace eggshelf {

class ParticleSystem;
class Text;

/// The counter of the player's money. It stays hidden until the first fight is won.
class DustWalletWidget : public FadingScreen {
 public:
  /// The icon that coins fly to. Its animator knows the trigger "shake".
  Ref<Node> walletTransform;
  Ref<Text> amountText;
  Ref<ParticleSystem> distinctFx;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  /// Shows it even before that win, if the current screen holds it: coins need somewhere to land.
  void Reveal();
  void UpdateAmount(int newAmount);
  void PlayDistinctFx();
  void NotEnoughShake();
  const Ref<Node>& WalletTransform() const { return walletTransform; }
};

}  // namespace eggshelf
