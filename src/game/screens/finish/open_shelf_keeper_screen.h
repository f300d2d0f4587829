#pragma once

#include "game/screens/controls/popping_button.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

class Image;
class LocalizationText;
class Text;
struct ShelfKeeperView;

/// Presents a wall of shelves that has just been unlocked.
class OpenShelfKeeperScreen : public FadingScreen {
 public:
  Event<> OnAcceptButtonClick;

  Ref<Button> acceptButton;
  Ref<Text> titleText;
  Ref<LocalizationText> localizationTitle;
  /// The badge that marks the wall as unlocked.
  Ref<Node> unlockTransform;
  Ref<Image> viewImage;

  void Show(bool immediately) override;
  void UpdateInformation(const ShelfKeeperView& shelfKeeperView);
  /// From `Show` until it has faded out.
  bool IsEvaluating() const { return isEvaluating_; }
  void ShowButton() { pop_.Show(acceptButton); }
  void HideButton() { pop_.Hide(acceptButton); }

 private:
  void Created() override;
  void Hidden() override { isEvaluating_ = false; }

  PoppingButton pop_;
  Timeline entrance_;
  bool isEvaluating_ = false;
};

}  // namespace eggshelf
