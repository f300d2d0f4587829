#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace eggshelf {

/// The samples of a baked sound, channels interleaved.
struct AudioClip {
  int sampleRate = 44100;
  int channels = 1;
  bool loops = false;
  std::vector<std::int16_t> samples;
  /// A long clip leaves its samples where they lie, and these read them while it plays: the count,
  /// and what fills a stretch with them from a given sample on.
  size_t streamedSamples = 0;
  std::function<void(size_t first, std::span<std::int16_t> into)> readSamples;

  size_t SampleCount() const { return readSamples ? streamedSamples : samples.size(); }
};

}  // namespace eggshelf
