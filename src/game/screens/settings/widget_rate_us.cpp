/*
 * Plays the rating pop-up: a timed entrance, a choice of stars, then thanks and a close. Show
 * resets the scales, the stars and the rate buttons before it starts PoppingIn. SetRate swaps the
 * grey button for the active one, whose press starts Thanking.
 */
#include "game/screens/settings/widget_rate_us.h"

#include "engine/core/log.h"
#include "game/screens/controls/custom_button.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void WidgetRateUs::Created() {
  activeButton->OnClickAction.Subscribe(this, [this] { StartSequence(Thanking()); });
  closeButton->OnClickAction.Subscribe(this, [this] {
    Log("closed event");
    OnClose();
  });
  for (int i = 0; i < std::ssize(stars); ++i) {
    // Index 0 stands for one star, hence i + 1; i is captured by value because the loop variable
    // is gone by the time of a click.
    stars[i]->OnClickAction.Subscribe(this, [=, this] { SetRate(i + 1); });
  }
}

void WidgetRateUs::Show(bool) {
  // A sequence left from the last showing could otherwise go on to close this one.
  StopSequences();
  group->alpha = 0;
  QuorKit::showCustomRateAppPopup(false);
  FadingScreen::Show(false);

  // Thanking shrinks this panel to zero, so a later showing has to restore it.
  rewardPanelRT->SetLocalScale(1);
  for (Node* hidden : {centerPart, thanksImageRT, logoRT, logoTextRT}) hidden->SetLocalScale(0);
  for (const auto& star : stars) star->node()->SetLocalScale(0);
  LightStars(0);
  activeButton->Disable();
  disableButton->Active();
  StartSequence(PoppingIn());
}

void WidgetRateUs::Shown() { tween::Scale(centerPart, 1.f, 0.2f); }

void WidgetRateUs::Hide(bool) { OnClose(); }

void WidgetRateUs::OnClose() {
  StopSequences();
  OnCloseWidget();
  FadingScreen::Hide(false);
}

void WidgetRateUs::SetRate(int starsCount) {
  LightStars(starsCount);
  activeButton->Active();
  disableButton->Disable();
  disableButton->IsClickable = true;
}

void WidgetRateUs::LightStars(int count) {
  // A count of 3 lights indexes 0, 1 and 2; a count of 0 lights none.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->node()->children()[0]->SetActive(i < count);
}

Sequence WidgetRateUs::PoppingIn() {
  co_await RealSeconds(0.1f);
  disableButton->IsClickable = false;
  co_await RealSeconds(0.5f);
  tween::Scale(logoRT, 1.f, kPopSeconds);
  co_await RealSeconds(0.2f);
  // The pops overlap: with five stars the last starts 0.2 seconds after the first, whose pop takes
  // 0.3.
  for (const auto& star : stars) {
    tween::Scale(star->node(), 1.f, kPopSeconds);
    co_await RealSeconds(0.05f);
  }
  co_await RealSeconds(0.1f);
  tween::Scale(logoTextRT, 1.f, kPopSeconds);
}

Sequence WidgetRateUs::Thanking() {
  co_await RealSeconds(0.2f);
  tween::Scale(disableButton->node(), 0.f, kPopSeconds);
  tween::Scale(closeButton->node(), 0.f, kPopSeconds);
  // Awaited, so the thanks start to grow only once the panel has shrunk away.
  co_await tween::Scale(rewardPanelRT, 0.f, 0.1f);
  thanksImageRT->SetActive(true);
  tween::Scale(thanksImageRT, 1.f, 0.4f);
  co_await RealSeconds(1.7f);
  OnClose();
}

}  // namespace eggshelf
