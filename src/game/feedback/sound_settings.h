#pragma once

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/world.h"

namespace eggshelf {

/// The names under which the mixer exposes what the game changes.
struct SoundSettings {
  std::string gameSound;
  std::string music;
  std::string musicFilter = "musicFilter";
  float filterMin = 1500;  ///< Hz, while the settings panel is open
  float filterMax = 9600;

  AudioMixer& mix() const { return Service<AudioMixer>(); }
  void MixGroupEnabled(const std::string& mixGroupName, bool enabled) const {
    mix().SetFloat(mixGroupName, enabled ? 0 : AudioMixer::kSilentDb);
  }
};

}  // namespace eggshelf
