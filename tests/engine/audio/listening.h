// Makes test tones, and hears the world's real mix through the loopback device.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/world.h"

namespace eggshelf {

// Each phase is computed from the sample's index in double, so no rounding error builds up along
// the clip. The ends of a loop meet smoothly only when hz times seconds is whole, as in 500 Hz for
// 0.2 s, which is 100 turns.
inline std::shared_ptr<const AudioClip> SineClip(float hz, float seconds, bool loops = false) {
  auto clip = std::make_shared<AudioClip>();
  clip->loops = loops;
  for (int i = 0; i < std::lround(seconds * clip->sampleRate); ++i) {
    const double turns = double(hz) * i / clip->sampleRate;
    clip->samples.push_back(int16_t(16000 * std::sin(2 * std::numbers::pi * turns)));
  }
  return clip;
}

/// The left channel of a stretch of the mix.
struct Heard {
  std::vector<float> samples;

  // Root mean square; it needs at least one sample, as the division has no guard.
  float Loudness() const {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return std::sqrt(energy / samples.size());
  }
  // Counts upward zero crossings, so over 0.2 s the result moves in steps of 5 Hz. Pure silence
  // gives 0.
  float Hz() const {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return float(rises) * AudioDevice::kLoopbackRate / samples.size();
  }
  float LargestStep() const {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
  }
};

/// Runs the world for that long.
inline Heard Listen(float seconds) {
  constexpr int kFps = 60;
  auto& mixer = Service<AudioMixer>();
  // The device is opened by the first call and kept by the mixer for later ones.
  if (!mixer.device()) mixer.Connect(AudioDevice::OpenLoopback());
  Heard heard;
  for (int frame = 0; frame < std::lround(seconds * kFps); ++frame) {
    World::Current().RunFrame(1.f / kFps);
    // Takes just what one frame is worth, which keeps the recording in step with the world; the
    // samples come interleaved, left first.
    const auto stereo = mixer.device()->Record(AudioDevice::kLoopbackRate / kFps);
    for (size_t i = 0; i < stereo.size(); i += 2) heard.samples.push_back(stereo[i]);
  }
  return heard;
}

}  // namespace eggshelf
