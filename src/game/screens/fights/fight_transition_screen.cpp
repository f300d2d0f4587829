#include "game/screens/fights/fight_transition_screen.h"

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/screens/controls/curtain.h"

namespace eggshelf {
namespace {

// As the FightMask shader has it: the star's hole, in picture heights from the middle, shrinks
// from the first radius to the second, and its points reach a quarter further out.
constexpr float kOpenRadius = 0.75f;
constexpr float kClosedRadius = -0.03f;
constexpr float kPointReach = 1 / 0.8f;
// The soft rim, with room to spare.
constexpr float kRim = 0.01f;

// The part of the viewport that the star leaves open, or none when it covers everything.
std::optional<Rect> HoleAt(float scale) {
  const float reach = (std::lerp(kOpenRadius, kClosedRadius, scale) + kRim) * kPointReach;
  if (reach <= 0) return std::nullopt;
  const Vec2 half{reach * kScreenSize.y / kScreenSize.x, reach};
  return Rect{Vec2(0.5f) - half, Vec2(0.5f) + half};
}

}  // namespace

void FightTransitionScreen::Show(bool) { node()->SetActive(true); }

void FightTransitionScreen::Hide(bool) { node()->SetActive(false); }

Sequence FightTransitionScreen::Fading(float from, float to, Curve curve) {
  SetScale(from);
  const Tween wipe =
      tween::Float(this, from, to, fadeDuration, [this](float scale) { SetScale(scale); });
  co_await wipe.Ease(curve);
}

void FightTransitionScreen::SetScale(float scale) {
  maskImage->material->SetFloat("_Scale", scale);
  if (curtain) curtain->hole = HoleAt(scale);
}

}  // namespace eggshelf
