#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eggshelf {

struct AudioClip;

/// How one sounding clip is to be heard at this moment.
struct VoiceMix {
  uint64_t id = 0;  ///< a new id starts the clip afresh, at `startSample`
  std::shared_ptr<const AudioClip> clip;
  int startSample = 0;
  bool loops = false;
  /// Its time is up; the device, which lags behind the game a little, may play it to its end.
  bool isOver = false;
  float gain = 1;
  float pitch = 1;
  float cutOffHz = 0;      ///< of the low-pass; 0 for none
  Vec3 direction = kZero;  ///< from the listener; zero is in the middle of the head
};

/// The loudspeakers. It only follows what the mixer tells it, and never answers back, so the game
/// runs the same with or without one. There is one at a time.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Null, with a warning, when the machine has no sound.
  static std::unique_ptr<AudioDevice> OpenDefault();
  /// A device that mixes only when `Record` asks it to.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  /// Makes these the voices that sound, fading out any that is no longer listed.
  void Follow(std::span<const VoiceMix> voices);
  /// Holds every voice where it is.
  void SetPaused(bool paused);
  /// The next samples of a loopback device, left and right interleaved.
  std::vector<float> Record(int frames);

 private:
  struct State;

  explicit AudioDevice(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace eggshelf
