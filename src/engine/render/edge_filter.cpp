#include "engine/render/edge_filter.h"

#include <bit>
#include <cstring>

namespace eggshelf {
namespace {

constexpr uint8_t kLeastContrast = 20;
// A step's height is told from the pixels this far around it.
constexpr int kMargin = 2;
constexpr int kGroup = 4;
// Bands of a dozen rows share a busy picture out evenly enough that the crew seldom waits on the
// slowest of them.
constexpr int kBandRows = 12;

using Pixel = EdgeFilter::Pixel;
using Shade = EdgeFilter::Shade;
using Found = std::vector<std::vector<Shade>>;
using PixelGroup = uint8_t __attribute__((vector_size(kGroup * sizeof(Pixel))));

inline int Contrast(const Pixel& a, const Pixel& b) {
  return std::max(std::max(std::abs(a.r - b.r), std::abs(a.g - b.g)), std::abs(a.b - b.b));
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

// Two channels to a multiplication.
void Blend(Pixel& pixel, Pixel toward, uint32_t share) {
  constexpr uint32_t kEveryOther = 0x00FF00FF;
  const auto from = std::bit_cast<uint32_t>(pixel);
  const auto to = std::bit_cast<uint32_t>(toward);
  const auto mixed = [&](int shift) {
    return (from >> shift & kEveryOther) * (256 - share) + (to >> shift & kEveryOther) * share;
  };
  pixel = std::bit_cast<Pixel>((mixed(0) >> 8 & kEveryOther) | (mixed(8) & ~kEveryOther));
}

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
  void Follow(const Pixel* first, int room, bool atMargin) const {
    if (!IsAt(first) || (!atMargin && Continues(first - along, first))) return;
    int length = 1;
    const Pixel* last = first;
    for (; length < room && Continues(last, last + along); last += along) ++length;
    ShadeHalf(first, along, length, StepBeyond(first, first - along));
    ShadeHalf(last, -along, length, StepBeyond(last, last + along));
  }

  // The true edge lies half a pixel toward the step at the run's end, and level in its middle.
  void ShadeHalf(const Pixel* end, ptrdiff_t inward, int length, int step) const {
    if (step == 0) return;
    const auto areaBeyond = [half = length / 2.f, slope = 0.5f / length](int pixels) {
      const float rest = std::max(half - pixels, 0.f);
      return rest * rest * slope;
    };
    for (int i = 0; 2 * i < length; ++i, end += inward) {
      const Pixel* shaded = step > 0 ? end + across : end;
      const Pixel toward = step > 0 ? *end : end[across];
      const int allowed = std::max(shaded->a, toward.a);
      const auto index = static_cast<uint32_t>(shaded - drawn);
      shades[index / bandSize].emplace_back(index, toward,
                                            (areaBeyond(i) - areaBeyond(i + 1)) * allowed);
    }
  }

  const Pixel* drawn;
  Found& shades;
  uint32_t bandSize;  // pixels
  ptrdiff_t along;
  ptrdiff_t across;
};

// Finds the edges that start in a band, however far they run.
void Search(const Picture& picture, int band, Found& shades) {
  const auto* drawn = reinterpret_cast<const Pixel*>(picture.pixels.data());
  const auto bandSize = static_cast<uint32_t>(picture.width * kBandRows);
  const Edges lying{
      .drawn = drawn, .shades = shades, .bandSize = bandSize, .along = 1, .across = picture.width};
  const Edges standing{
      .drawn = drawn, .shades = shades, .bandSize = bandSize, .along = picture.width, .across = 1};
  const int right = picture.width - kMargin;
  const int top = picture.height - kMargin;
  const int firstRow = kMargin + band * kBandRows;
  for (int y = firstRow; y < std::min(firstRow + kBandRows, top); ++y) {
    const Pixel* row = drawn + y * picture.width;
    for (int group = kMargin; group < right; group += kGroup) {
      const int end = std::min(group + kGroup, right);
      if (AnyContrast(row + group, row + group + lying.across)) {
        for (int x = group; x < end; ++x) lying.Follow(row + x, right - x, x == kMargin);
      }
      if (AnyContrast(row + group, row + group + standing.across)) {
        for (int x = group; x < end; ++x) standing.Follow(row + x, top - y, y == kMargin);
      }
    }
  }
}

}  // namespace

void EdgeFilter::Smooth(Picture& picture) {
  bands_.resize(picture.height / kBandRows + 1);
  crew_.ForEach(bands_.size(), [&](int band) {
    // Filled as a local, since neighbours in `bands_` share a cache line.
    Found shades = std::move(bands_[band]);
    shades.resize(bands_.size());
    for (std::vector<Shade>& some : shades) some.clear();
    Search(picture, band, shades);
    bands_[band] = std::move(shades);
  });
  // An edge may run on into other bands, so the shades are shared out by the band that they
  // change. A pixel still takes its shades in the order in which they were found.
  auto* pixels = reinterpret_cast<Pixel*>(picture.pixels.data());
  crew_.ForEach(bands_.size(), [&](int band) {
    for (const Found& found : bands_) {
      for (const Shade& shade : found[band]) Blend(pixels[shade.index], shade.toward, shade.share);
    }
  });
}

}  // namespace eggshelf
