/*
 * Once a frame, in the sound stage, lets every playing source move its clock on and hands the
 * voices that result to the device. The clocks run in the sources, so they advance the same
 * without a device. Groups hold only parameter names; the values lie in one map, so groups that
 * name the same parameter share its value. A group must be added before its parameters can be set.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace eggshelf {

AudioMixer::AudioMixer() {
  World::Current().Schedule(Stage::Sound, [this] { RunFrame(); });
  // A minimised game runs no frames, and its loops would drone on.
  Service<Application>().OnPause.Subscribe(this, [this](bool paused) {
    if (device_) device_->SetPaused(paused);
  });
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Connect(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

void AudioMixer::AddGroup(const std::string& name, const Group& group) {
  groups_[name] = group;
  // `emplace` leaves a value that is already there, so adding a group again does not reset its
  // volume or cut-off.
  if (!group.volumeParameter.empty()) parameters_.emplace(group.volumeParameter, 0);
  if (!group.lowPassParameter.empty()) parameters_.emplace(group.lowPassParameter, kOpenCutOffHz);
}

void AudioMixer::SetFloat(const std::string& parameter, float value) {
  if (const auto found = parameters_.find(parameter); found != parameters_.end()) {
    found->second = value;
  }
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
  const auto found = parameters_.find(parameter);
  return found == parameters_.end() ? std::nullopt : std::optional(found->second);
}

uint64_t AudioMixer::Admit(AudioSource* source) {
  // A source stays listed after it stops; a second entry would advance it twice a frame.
  if (std::ranges::find(sources_, source, &Ref<AudioSource>::get) == sources_.end()) {
    sources_.push_back(source);
  }
  // Counts from 1, because an id of 0 marks a voice that is not sounding.
  return ++lastVoiceId_;
}

VoiceMix AudioMixer::MixOf(const AudioSource& source) const {
  VoiceMix mix = {.gain = source.mute ? 0 : Clamp01(source.volume),
                  .pitch = std::max(source.pitch, 0.f)};
  if (const auto group = groups_.find(source.output); group != groups_.end()) {
    const float decibels = GetFloat(group->second.volumeParameter).value_or(0);
    // -20 dB multiplies the gain by 0.1; from -80 dB down it is exactly 0.
    mix.gain *= decibels <= kSilentDb ? 0 : std::pow(10.f, decibels / 20);
    mix.cutOffHz = GetFloat(group->second.lowPassParameter).value_or(0);
  }
  if (source.spatialBlend > 0) {
    const Vec3 place = source.node()->position();
    const Vec3 offset = listener ? listener->InverseTransformPoint(place) : place;
    // Blends from straight ahead at the same distance: for a source 3 units to the right, a blend
    // of 0.5 gives the midpoint between 3 ahead and 3 right.
    mix.direction = Lerp(kForward * glm::length(offset), offset, source.spatialBlend);
  }
  return mix;
}

void AudioMixer::RunFrame() {
  std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source; });
  std::vector<VoiceMix> voices;
  for (AudioSource* source : sources_) {
    if (source->IsPlaying()) source->Advance(Time::RealDelta(), MixOf(*source), voices);
  }
  // Runs with an empty list too, since the device notices ended voices by their absence.
  if (device_) device_->Follow(voices);
}

}  // namespace eggshelf
