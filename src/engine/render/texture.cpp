/*
 * Makes mipmap levels on the processor and unpacks baked pictures. Halving takes one of two ways:
 * with both sides even it averages whole numbers, two rows at a time; otherwise it works out the
 * taps of each side once, then blends across into rows of floats and up from those. Both ways
 * count on four bytes a pixel and rows without padding.
 */
#include "engine/render/texture.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/error.h"

namespace eggshelf {
namespace {

/// Where a smaller level's pixel samples the larger one along one side.
struct Tap {
  int first = 0;
  int second = 0;
  float weight = 0;  // Of the second.
};

// From 5 pixels to 2, the centres fall at 0.75 and 3.25, so the taps are pixels 0 and 1 with
// weight 0.75, then 3 and 4 with weight 0.25.
std::vector<Tap> TapsAlong(int from, int to) {
  std::vector<Tap> taps(to);
  for (int i = 0; i < to; ++i) {
    const float place = std::max((i + 0.5f) * from / to - 0.5f, 0.f);
    const int first = std::min(static_cast<int>(place), from - 1);
    // The second tap stays on the last pixel at the edge, so a side of one pixel reads that pixel
    // twice and not past the row.
    taps[i] = {first, std::min(first + 1, from - 1), place - first};
  }
  return taps;
}

using SixteenBytes = uint8_t __attribute__((vector_size(16)));
using SixteenSums = uint16_t __attribute__((vector_size(32)));

// Each pixel of a row of the half as large level is the mean of two by two pixels of the rows
// `below` and `above`, rounded; four at once where they come in fours.
void HalveRow(const uint8_t* below, const uint8_t* above, uint8_t* out, int halfWidth) {
  int x = 0;
  for (; x + 4 <= halfWidth; x += 4) {
    SixteenBytes bytes[4];  // Two by eight pixels.
    std::memcpy(&bytes[0], below + 8 * x, sizeof bytes[0]);
    std::memcpy(&bytes[1], below + 8 * x + 16, sizeof bytes[1]);
    std::memcpy(&bytes[2], above + 8 * x, sizeof bytes[2]);
    std::memcpy(&bytes[3], above + 8 * x + 16, sizeof bytes[3]);
    // The sums need 16 bits: four bytes and the rounding 2 reach 1022.
    const SixteenSums first = __builtin_convertvector(bytes[0], SixteenSums) +
                              __builtin_convertvector(bytes[2], SixteenSums);
    const SixteenSums second = __builtin_convertvector(bytes[1], SixteenSums) +
                               __builtin_convertvector(bytes[3], SixteenSums);
    // After the rows are added, `first` holds columns 0 to 3 and `second` 4 to 7. `left` gathers
    // the even columns and `right` the odd ones, so adding them pairs 0 with 1, 2 with 3 and so
    // on, channel by channel.
    const SixteenSums left = __builtin_shufflevector(first, second, 0, 1, 2, 3, 8, 9, 10, 11, 16,
                                                     17, 18, 19, 24, 25, 26, 27);
    const SixteenSums right = __builtin_shufflevector(first, second, 4, 5, 6, 7, 12, 13, 14, 15, 20,
                                                      21, 22, 23, 28, 29, 30, 31);
    const SixteenBytes mean = __builtin_convertvector((left + right + 2) >> 2, SixteenBytes);
    std::memcpy(out + 4 * x, &mean, sizeof mean);
  }
  for (int i = 4 * x; i < 4 * halfWidth; ++i) {
    // For i = 5, the green of output pixel 1, this is 9, the green of source pixel 2; four bytes
    // on is that of pixel 3.
    const int left = i / 4 * 8 + i % 4;
    out[i] = (below[left] + below[left + 4] + above[left] + above[left + 4] + 2) / 4;
  }
}

}  // namespace

std::vector<uint8_t> Texture::CopyPixels() const {
  // Packed bytes win whenever there are any; `pixels` is not looked at then.
  if (packedPixels.empty()) return pixels;
  const size_t count = static_cast<size_t>(width) * height;
  std::vector<uint8_t> unpacked(4 * count);
  const auto* bytes = reinterpret_cast<const unsigned char*>(packedPixels.data());
  // The codec sees each pixel as a vertex of four bytes; anything but 0 means that it could not
  // decode them.
  if (meshopt_decodeVertexBuffer(unpacked.data(), count, 4, bytes, packedPixels.size()) != 0) {
    throw Error("a baked picture is damaged");
  }
  return unpacked;
}

std::vector<uint8_t> HalvedPixels(const std::vector<uint8_t>& pixels, int width, int height) {
  const int halfWidth = std::max(width / 2, 1);
  const int halfHeight = std::max(height / 2, 1);
  std::vector<uint8_t> half(4 * static_cast<size_t>(halfWidth) * halfHeight);
  // A side of one pixel is odd, so it goes the other way, and `HalveRow` finds a second row and
  // column for each pixel it writes.
  if (width % 2 == 0 && height % 2 == 0) {
    const size_t row = 4 * static_cast<size_t>(width);
    for (int y = 0; y < halfHeight; ++y) {
      const uint8_t* below = &pixels[2 * y * row];
      HalveRow(below, below + row, &half[4 * static_cast<size_t>(y) * halfWidth], halfWidth);
    }
    return half;
  }
  // Across first, then up, rounding only once.
  const std::vector<Tap> across = TapsAlong(width, halfWidth);
  const std::vector<Tap> up = TapsAlong(height, halfHeight);
  // Already narrowed, but still of full height, as the pass upward picks its rows from all of
  // them.
  std::vector<float> rows(4 * static_cast<size_t>(halfWidth) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < halfWidth; ++x) {
      const auto [first, second, weight] = across[x];
      for (int channel = 0; channel < 4; ++channel) {
        const float a = pixels[4 * (static_cast<size_t>(y) * width + first) + channel];
        const float b = pixels[4 * (static_cast<size_t>(y) * width + second) + channel];
        rows[4 * (static_cast<size_t>(y) * halfWidth + x) + channel] = a + (b - a) * weight;
      }
    }
  }
  for (int y = 0; y < halfHeight; ++y) {
    const auto [first, second, weight] = up[y];
    for (int i = 0; i < 4 * halfWidth; ++i) {
      const float a = rows[4 * static_cast<size_t>(first) * halfWidth + i];
      const float b = rows[4 * static_cast<size_t>(second) * halfWidth + i];
      half[4 * static_cast<size_t>(y) * halfWidth + i] = std::lround(a + (b - a) * weight);
    }
  }
  return half;
}

}  // namespace eggshelf
