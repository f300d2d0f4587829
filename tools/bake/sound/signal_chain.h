#pragma once

#include <cstddef>
#include <vector>

namespace eggshelf {

constexpr int kSynthRate = 44100;

/// One channel of samples at `kSynthRate`.
using Signal = std::vector<float>;

inline size_t SampleCount(float seconds) { return size_t(double(seconds) * kSynthRate + 0.5); }

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class SweptFilter {
 public:
  struct Outputs {
    float low, band, high;
  };

  SweptFilter(float hz, float resonance) : damping_(1 / resonance) { Tune(hz); }
  void Tune(float hz);
  Outputs Step(float input);

 private:
  float damping_;
  float hz_ = 0;
  float slope_ = 0;
  float band_ = 0;
  float low_ = 0;
};

/// Adds `source` times `gain` from sample `start` on, lengthening `target` as needed.
void MixInto(Signal& target, const Signal& source, size_t start, float gain);

/// The root mean square of the loudest stretch of `window` seconds.
float Loudest(const Signal& signal, float window);

/// Adds the echo of a small bright room. Each channel has its own walls, which widens the sound.
void AddRoom(Signal& signal, float share, int channel);

}  // namespace eggshelf
