#include "engine/render/edge_filter.h"

#include <cstring>

namespace eggshelf {
namespace {

constexpr uint8_t kLeastContrast = 14;
// A step's height is told from the pixels this far around it.
constexpr int kMargin = 2;
constexpr int kGroup = 4;

using Pixel = glm::u8vec4;
using PixelGroup = uint8_t __attribute__((vector_size(kGroup * sizeof(Pixel))));

int Contrast(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The quick test that lets most of the picture pass: four pairs of pixels at once.
bool AnyContrast(const Pixel* first, const Pixel* second) {
  PixelGroup a, b;
  std::memcpy(&a, first, sizeof a);
  std::memcpy(&b, second, sizeof b);
  const auto differs = (a > b ? a : b) - (a > b ? b : a) > kLeastContrast;
  uint64_t halves[2];
  std::memcpy(halves, &differs, sizeof halves);
  return halves[0] | halves[1];
}

struct Touch {
  Pixel* pixel;
  Pixel toward;
  float share;
};

// The edges that run one way. The edge at a pixel lies between it and the next one across.
struct Edges {
  bool IsAt(const Pixel* pixel) const {
    const Pixel other = pixel[across];
    return (pixel->a | other.a) && Contrast(*pixel, other) > kLeastContrast;
  }

  // Whether the edge at `pixel` goes on at `next` with the same colours on the same sides.
  bool Continues(const Pixel* pixel, const Pixel* next) const {
    return IsAt(next) && Contrast(*pixel, *next) < Contrast(*pixel, next[across]) &&
           Contrast(pixel[across], next[across]) < Contrast(pixel[across], *next);
  }

  // Where the edge goes beyond the last pixel of a run: one pixel across (1), one back (-1), or
  // round a corner that should stay sharp (0).
  int StepBeyond(const Pixel* last, const Pixel* beyond) const {
    if (Continues(last, beyond + across)) return 1;
    return Continues(last, beyond - across) ? -1 : 0;
  }

  // Shades the run of edge that starts at `first`, if one does. It may be `room` pixels long.
  void Follow(Pixel* first, int room, bool atMargin, std::vector<Touch>& touches) const {
    if (!IsAt(first) || (!atMargin && Continues(first - along, first))) return;
    int length = 1;
    Pixel* last = first;
    for (; length < room && Continues(last, last + along); last += along) ++length;
    ShadeHalf(first, along, length, StepBeyond(first, first - along), touches);
    ShadeHalf(last, -along, length, StepBeyond(last, last + along), touches);
  }

  // The true edge lies half a pixel toward the step at the run's end, and level in its middle.
  void ShadeHalf(Pixel* end, ptrdiff_t inward, int length, int step,
                 std::vector<Touch>& touches) const {
    if (step == 0) return;
    const auto areaBeyond = [half = length / 2.f](int pixels) {
      const float rest = std::max(half - pixels, 0.f);
      return rest * rest / (4 * half);
    };
    for (int i = 0; 2 * i < length; ++i, end += inward) {
      Pixel* shaded = step > 0 ? end + across : end;
      const Pixel toward = step > 0 ? *end : end[across];
      const float allowed = std::max(shaded->a, toward.a) / 255.f;
      touches.push_back({shaded, toward, (areaBeyond(i) - areaBeyond(i + 1)) * allowed});
    }
  }

  ptrdiff_t along;
  ptrdiff_t across;
};

}  // namespace

void SmoothEdges(Picture& picture) {
  const Edges lying{.along = 1, .across = picture.width};
  const Edges standing{.along = picture.width, .across = 1};
  const int right = picture.width - kMargin;
  const int top = picture.height - kMargin;
  std::vector<Touch> touches;
  for (int y = kMargin; y < top; ++y) {
    Pixel* row = reinterpret_cast<Pixel*>(picture.pixels.data()) + y * picture.width;
    for (int group = kMargin; group < right; group += kGroup) {
      const int end = std::min(group + kGroup, right);
      if (AnyContrast(row + group, row + group + lying.across)) {
        for (int x = group; x < end; ++x) lying.Follow(row + x, right - x, x == kMargin, touches);
      }
      if (AnyContrast(row + group, row + group + standing.across)) {
        for (int x = group; x < end; ++x) standing.Follow(row + x, top - y, y == kMargin, touches);
      }
    }
  }
  // Applied last, so that every edge was judged on the picture as it was drawn.
  for (const Touch& touch : touches) {
    *touch.pixel = Pixel(glm::mix(Vec4(*touch.pixel), Vec4(touch.toward), touch.share) + 0.5f);
  }
}

}  // namespace eggshelf
