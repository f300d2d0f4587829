#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace eggshelf {

class AudioDevice;
class AudioSource;
class Node;
struct VoiceMix;

/// The service that keeps the sources' time, routes them through groups, and feeds the device if
/// the world has one.
class AudioMixer : public Object {
 public:
  static constexpr float kSilentDb = -80;
  static constexpr float kOpenCutOffHz = 22000;

  /// A group's parameters are exposed under the names given here; an empty name exposes nothing.
  struct Group {
    std::string volumeParameter;   ///< in dB, at first 0
    std::string lowPassParameter;  ///< the cut-off in Hz, at first open
  };

  AudioMixer();
  ~AudioMixer() override;

  /// `Connect(AudioDevice::OpenDefault())`. With null the world stays silent.
  void Connect(std::unique_ptr<AudioDevice> device);
  AudioDevice* device() const { return device_.get(); }

  void AddGroup(const std::string& name, const Group& group);
  /// Changes nothing when no group exposes that name.
  void SetFloat(const std::string& parameter, float value);
  std::optional<float> GetFloat(const std::string& parameter) const;

  /// From where positional sources are heard; without one, from the origin.
  Ref<Node> listener;

 private:
  friend class AudioSource;

  /// Keeps the source's time from now on, and gives an id for its new voice.
  uint64_t Admit(AudioSource* source);
  VoiceMix MixOf(const AudioSource& source) const;
  void RunFrame();

  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, Group> groups_;
  std::map<std::string, float> parameters_;
  std::vector<Ref<AudioSource>> sources_;
  uint64_t lastVoiceId_ = 0;
};

}  // namespace eggshelf
