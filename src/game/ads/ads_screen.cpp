/*
 * Plays a simulated advertisement as timed sequences: a delay, a fade-in, a spell in which the
 * close button is offered, then the fade-out that reports the result. Show and Close first stop
 * whatever sequence is running, so that two endings cannot compete for the stored callback.
 */
#include "game/ads/ads_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "game/screens/screen_fade.h"

namespace eggshelf {

void AdsScreen::Setup() {
  group->alpha = 0;
  group->blocksRaycasts = false;
  close->OnClick.Subscribe(this, &AdsScreen::Close);
}

void AdsScreen::Show(std::string place, std::function<void(bool)> callback) {
  StopSequences();
  resultCallback_ = std::move(callback);
  node()->SetAsLastSibling();
  process->SetActive(false);
  close->node()->SetActive(false);
  group->alpha = 0;
  group->blocksRaycasts = false;
  StartSequence(Playing(std::move(place)));
}

void AdsScreen::Close() {
  StopSequences();
  StartSequence(Hiding(false));
}

Sequence AdsScreen::Playing(std::string place) {
  co_await Seconds(1);
  group->blocksRaycasts = true;
  tween::Fade(group, 1, ScreenFade::kSeconds);
  title->text = place;
  process->SetActive(true);
  co_await Seconds(3);
  close->node()->SetActive(true);
  co_await Seconds(3);
  // Taken away before the fade-out: a press from here on would call Close, which stops this
  // sequence and reports false instead of true.
  close->node()->SetActive(false);
  co_await Hiding(true);
}

Sequence AdsScreen::Hiding(bool result) {
  group->blocksRaycasts = false;
  tween::Fade(group, 0, ScreenFade::kSeconds);
  co_await Seconds(0.5f);
  // The member is emptied before the call, so a result is reported once and a callback stored
  // during the call is kept.
  if (const auto callback = std::exchange(resultCallback_, {})) callback(result);
}

}  // namespace eggshelf
