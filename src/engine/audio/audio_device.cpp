#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/audio_clip.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace eggshelf {
namespace {

constexpr size_t kMostVoices = 96;
// Stopping a source mid-wave clicks, whereas a change of gain is smoothed. So a voice is first
// turned down, and deleted only this many frames later.
constexpr int kFadeOutFrames = 8;

/// The library's low-pass has no cut-off, only a gain at 5 kHz. Setting that to what a two-pole
/// filter would let through there puts its knee at the cut-off.
float GainAtReference(float cutOffHz) {
  constexpr float kReferenceHz = 5000;
  return 1 / std::sqrt(1 + std::pow(kReferenceHz / cutOffHz, 4.f));
}

ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

struct AudioDevice::State {
  struct Voice {
    ALuint source = 0;
    int framesUnlisted = 0;
    bool playsOut = false;
  };

  ~State() {
    if (context) {
      for (auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
      if (lowPass) alDeleteFilters(1, &lowPass);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  bool Open(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    if (device) context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return false;
    alDistanceModel(AL_NONE);
    alGenFilters(1, &lowPass);
    alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    return true;
  }

  ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    ALuint& buffer = buffers[clip];
    if (buffer) return buffer;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 clip->samples.data(), ALsizei(clip->samples.size() * sizeof(int16_t)),
                 clip->sampleRate);
    return buffer;
  }

  void Apply(ALuint source, const VoiceMix& mix) const {
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loops);
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    if (mix.cutOffHz > 0) alFilterf(lowPass, AL_LOWPASS_GAINHF, GainAtReference(mix.cutOffHz));
    alSourcei(source, AL_DIRECT_FILTER, mix.cutOffHz > 0 ? ALint(lowPass) : AL_FILTER_NULL);
  }

  void Start(const VoiceMix& mix) {
    if (voices.size() >= kMostVoices) return;
    Voice& voice = voices[mix.id];
    voice.playsOut = mix.isOver;
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_BUFFER, ALint(BufferOf(mix.clip)));
    alSourcei(voice.source, AL_SAMPLE_OFFSET, mix.startSample);
    Apply(voice.source, mix);
    alSourcePlay(voice.source);
  }

  /// True once an unlisted voice has fallen silent and is deleted.
  static bool Retire(Voice& voice) {
    if (voice.playsOut) {
      if (StateOf(voice.source) == AL_PLAYING) return false;
    } else if (voice.framesUnlisted <= kFadeOutFrames) {
      alSourcef(voice.source, AL_GAIN, 0);
      return false;
    }
    alDeleteSources(1, &voice.source);
    return true;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint lowPass = 0;
  std::map<uint64_t, Voice> voices;
  std::map<std::shared_ptr<const AudioClip>, ALuint> buffers;
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  auto state = std::make_unique<State>();
  if (!state->Open(alcOpenDevice(nullptr), nullptr)) {
    LogWarning("There is no sound device, so the game runs silent");
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // clang-format off
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                           ALC_FREQUENCY, kLoopbackRate, 0};
  // clang-format on
  auto state = std::make_unique<State>();
  if (!state->Open(alcLoopbackOpenDeviceSOFT(nullptr), format)) {
    throw Error("the loopback sound device cannot be opened");
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

void AudioDevice::Follow(std::span<const VoiceMix> voices) {
  auto& known = state_->voices;
  for (auto& [id, voice] : known) ++voice.framesUnlisted;
  for (const VoiceMix& mix : voices) {
    const auto found = known.find(mix.id);
    if (found == known.end()) {
      state_->Start(mix);
      continue;
    }
    found->second.framesUnlisted = 0;
    found->second.playsOut = mix.isOver;
    state_->Apply(found->second.source, mix);
  }
  for (auto at = known.begin(); at != known.end();) {
    const bool isGone = at->second.framesUnlisted > 0 && State::Retire(at->second);
    at = isGone ? known.erase(at) : std::next(at);
  }
}

void AudioDevice::SetPaused(bool paused) {
  for (auto& [id, voice] : state_->voices) {
    if (paused) {
      alSourcePause(voice.source);
    } else if (StateOf(voice.source) == AL_PAUSED) {
      alSourcePlay(voice.source);
    }
  }
}

std::vector<float> AudioDevice::Record(int frames) {
  std::vector<float> samples(size_t(frames) * 2);
  alcRenderSamplesSOFT(state_->device, samples.data(), frames);
  return samples;
}

}  // namespace eggshelf
