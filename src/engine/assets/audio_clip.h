#pragma once

#include <cstdint>
#include <vector>

namespace eggshelf {

/// The samples of a baked sound, channels interleaved.
struct AudioClip {
  int sampleRate = 44100;
  int channels = 1;
  bool loops = false;
  std::vector<std::int16_t> samples;
};

}  // namespace eggshelf
