/*
 * Plays the entrance of an unlocked wall: picture and title first, then the badge, and last the
 * button that leads on. The picture, title and badge share one timeline, while the button is left
 * to pop_ and so also appears when the screen is shown at once.
 */
#include "game/screens/finish/open_shelf_keeper_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "game/collection/shelf_keeper_view.h"
#include "game/feedback/sound.h"
#include "game/loading/asset_load_utility.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {
namespace {

// Seconds after the screen appears.
constexpr float kPictureTime = 0.25f;
constexpr float kBadgeTime = 0.5f;
constexpr float kButtonTime = 1.5f;

}  // namespace

void OpenShelfKeeperScreen::Created() {
  acceptButton->OnClick.Subscribe(this, [this] {
    PlayContinueFeedback();
    OnAcceptButtonClick();
  });
}

void OpenShelfKeeperScreen::Show(bool immediately) {
  Sound::Instance().TravelScreen();
  isEvaluating_ = true;
  FadingScreen::Show(immediately);

  // Ended before the start values are set, or a timeline left from an earlier show would go on
  // writing over them.
  entrance_.Kill();
  const float start = immediately ? 1 : 0;
  viewImage->node()->SetLocalScale(start);
  unlockTransform->SetLocalScale(start);
  titleText->color.a = start;
  // Hidden at once first, so that the button pops in from nothing even if it was left visible last
  // time.
  pop_.Hide(acceptButton, true);
  pop_.Show(acceptButton, immediately, kButtonTime);
  if (immediately) return;

  entrance_ = Timeline(this)
                  .Insert(kPictureTime, tween::Fade(titleText, 1, ScreenFade::kSeconds))
                  .Insert(kPictureTime, tween::PopIn(viewImage->node()))
                  .Insert(kBadgeTime, tween::PopIn(unlockTransform));
}

void OpenShelfKeeperScreen::UpdateInformation(const ShelfKeeperView& shelfKeeperView) {
  titleText->text = shelfKeeperView.keeperName + " room";
  localizationTitle->SetKey(shelfKeeperView.LocalozationKeyUI());
  viewImage->sprite = AssetLoadUtility::PreloadAssetAsync(shelfKeeperView.unlockSprite).Result();
}

}  // namespace eggshelf
