#include "game/phases/choice/epic_bubble.h"

#include "engine/ui/text.h"

namespace eggshelf {
namespace {

constexpr float kOvershoot = 1.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void EpicBubble::Show(float percent) {
  // A shrink under way ends first, so that a new number pops in from nothing.
  scaleTweener_.Complete();
  percentText->text = std::to_string(std::lround(percent)) + "%";
  scaleTweener_ = Timeline(this)
                      .Append(tween::Scale(scaleBody, startScale_ * kOvershoot, kPopSeconds))
                      .Append(tween::Scale(scaleBody, startScale_, kSettleSeconds));
}

void EpicBubble::Hide(bool immediate) {
  scaleTweener_.Kill();
  if (immediate) {
    scaleBody->SetLocalScale(0.f);
  } else {
    scaleTweener_ = tween::Scale(scaleBody, 0.f, kPopSeconds);
  }
}

}  // namespace eggshelf
