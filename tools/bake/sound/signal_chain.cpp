/*
 * Holds the signal processing that works on finished samples or one sample at a time. SweptFilter
 * keeps its state between calls, so samples must go through Step in order, with Tune called before
 * a step to move the frequency. AddRoom sums parallel Echoes through MixInto and then runs the sum
 * through Diffuse, one delay after another.
 */
#include "bake/sound/signal_chain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eggshelf {
namespace {

constexpr float kRoomSeconds = 1.1f;  // to fall by 60 dB

/// The echoes between one pair of walls, each duller than the last.
Signal Echoes(const Signal& dry, size_t delay) {
  constexpr float kBrightness = 0.65f;
  // Loses 60 dB, a factor of 0.001, over kRoomSeconds whatever the delay. At 1009 samples a trip
  // keeps about 0.87, and some 48 trips fill the 1.1 seconds.
  const float feedback = std::pow(0.001f, float(delay) / (kRoomSeconds * kSynthRate));
  Signal wet(dry.size());
  float dulled = 0;
  for (size_t i = delay; i < wet.size(); ++i) {
    dulled += (dry[i - delay] + feedback * wet[i - delay] - dulled) * kBrightness;
    // Letting the tail sink into denormal numbers would slow the bake down badly.
    wet[i] = std::abs(dulled) < 1e-9f ? dulled = 0 : dulled;
  }
  return wet;
}

/// An all-pass filter: smears separate echoes into a wash.
void Diffuse(Signal& signal, size_t delay) {
  constexpr float kFeedback = 0.6f;
  const Signal input = signal;
  for (size_t i = 0; i < signal.size(); ++i) {
    signal[i] = -kFeedback * input[i];
    if (i >= delay) signal[i] += input[i - delay] + kFeedback * signal[i - delay];
  }
}

}  // namespace

void SweptFilter::Tune(float hz) {
  if (hz == hz_) return;
  hz_ = hz;
  // The tangent shoots to infinity at half the sample rate, so the frequency is held to 0.47 of
  // it, about 20.7 kHz.
  slope_ = std::tan(std::numbers::pi_v<float> * std::min(hz / kSynthRate, 0.47f));
}

SweptFilter::Outputs SweptFilter::Step(float input) {
  const float high =
      (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
  const float band = slope_ * high + band_;
  const float low = slope_ * band + low_;
  band_ = band + slope_ * high;
  low_ = low + slope_ * band;
  // Scaling by the damping keeps the band's peak at the input's level, however sharp the
  // resonance.
  return {low, band * damping_, high};
}

void MixInto(Signal& target, const Signal& source, size_t start, float gain) {
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

float Loudest(const Signal& signal, float window) {
  const size_t width = SampleCount(window);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    energy += double(signal[i]) * signal[i];
    if (i >= width) energy -= double(signal[i - width]) * signal[i - width];
    most = std::max(most, energy);
  }
  // Divides by the whole window even if the signal is shorter, so a brief click counts as quieter.
  // The window must span at least one sample.
  return float(std::sqrt(most / double(width)));
}

void AddRoom(Signal& signal, float share, int channel) {
  constexpr size_t kWalls[] = {1009, 1163, 1289, 1433, 1567, 1699};
  constexpr size_t kDiffusers[] = {139, 283, 467};
  const size_t offset = size_t(channel) * 37;
  // Echoes returns as many samples as it gets, so the silence for the tail is added first.
  signal.resize(signal.size() + SampleCount(kRoomSeconds));
  Signal wet;
  for (size_t wall : kWalls) MixInto(wet, Echoes(signal, wall + offset), 0, 0.3f);
  for (size_t diffuser : kDiffusers) Diffuse(wet, diffuser + offset);
  MixInto(signal, wet, 0, share);
}

}  // namespace eggshelf
