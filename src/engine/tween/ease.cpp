/*
 * Computes easing curves from one formula per family, written for the "in" direction; `Eased`
 * mirrors it for the other two.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace eggshelf {
namespace {

// A ball that drops, then bounces three times, each a quarter as high as the one before.
float Bounce(float t) {
  // The drop lasts 1 unit and the bounces 1, 0.5 and 0.25, together 2.75. Each arc is 1 at its
  // ends, so they join without a jump.
  const float time = t * 2.75f;
  const auto arc = [&](float peakTime, float height) {
    return 1 - height + (time - peakTime) * (time - peakTime);
  };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 1 / 4.f);
  return time < 2.5f ? arc(2.25f, 1 / 16.f) : arc(2.625f, 1 / 64.f);
}

float EaseIn(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f);
    default:
      return 1 - Bounce(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are exact here, which the formulas alone are not: InExpo gives about 0.001 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // Relies on the enum listing each family as in, out, in-out after Linear: 5 gives direction 1
  // and family 4.
  const int direction = (static_cast<int>(ease) - 1) % 3;
  const Ease family = static_cast<Ease>(static_cast<int>(ease) - direction);
  if (direction == 0) return EaseIn(family, t);
  if (direction == 1) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace eggshelf
