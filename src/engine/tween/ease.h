#pragma once

namespace eggshelf {

/// After `Linear` they come in threes: in, out, in and out.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Exactly 0 at 0 and 1 at 1; some eases leave that range in between.
float Eased(Ease ease, float t);

}  // namespace eggshelf
