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
// A long clip is handed over a quarter of a second at a time, a second ahead.
constexpr double kStreamedSeconds = 0.25;
constexpr int kStreamBuffers = 4;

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
    // Of a long clip: the buffers, and the sample that comes next.
    std::shared_ptr<const AudioClip> streamed;
    std::vector<ALuint> queue;
    size_t nextSample = 0;
    bool loops = false;
  };

  ~State() {
    if (context) {
      for (auto& [id, voice] : voices) Delete(voice);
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

  void Apply(const Voice& voice, const VoiceMix& mix) const {
    const ALuint source = voice.source;
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loops && !voice.streamed);
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    if (mix.cutOffHz > 0) alFilterf(lowPass, AL_LOWPASS_GAINHF, GainAtReference(mix.cutOffHz));
    alSourcei(source, AL_DIRECT_FILTER, mix.cutOffHz > 0 ? ALint(lowPass) : AL_FILTER_NULL);
  }

  void Start(const VoiceMix& mix) {
    if (voices.size() >= kMostVoices) return;
    Voice& voice = voices[mix.id];
    voice.playsOut = mix.isOver;
    alGenSources(1, &voice.source);
    if (mix.clip->readSamples) {
      voice.streamed = mix.clip;
      voice.loops = mix.loops;
      voice.nextSample = size_t(mix.startSample) * mix.clip->channels;
      voice.queue.resize(kStreamBuffers);
      alGenBuffers(kStreamBuffers, voice.queue.data());
      for (const ALuint buffer : voice.queue) Queue(voice, buffer);
    } else {
      alSourcei(voice.source, AL_BUFFER, ALint(BufferOf(mix.clip)));
      alSourcei(voice.source, AL_SAMPLE_OFFSET, mix.startSample);
    }
    Apply(voice, mix);
    alSourcePlay(voice.source);
  }

  /// Fills the buffer with what comes next of a long clip, from its start again where it loops,
  /// and queues it; nothing once the clip is over.
  static void Queue(Voice& voice, ALuint buffer) {
    const AudioClip& clip = *voice.streamed;
    const size_t count = clip.SampleCount();
    const size_t stretch = size_t(kStreamedSeconds * clip.sampleRate) * clip.channels;
    std::vector<int16_t> samples;
    while (samples.size() < stretch && count > 0) {
      if (voice.nextSample >= count) {
        if (!voice.loops) break;
        voice.nextSample = 0;
      }
      const size_t take = std::min(stretch - samples.size(), count - voice.nextSample);
      samples.resize(samples.size() + take);
      clip.readSamples(voice.nextSample, std::span(samples).last(take));
      voice.nextSample += take;
    }
    if (samples.empty()) return;
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), clip.sampleRate);
    alSourceQueueBuffers(voice.source, 1, &buffer);
  }

  /// Hands a long clip's voice what it has played through again, refilled.
  static void Refill(Voice& voice) {
    ALint played = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
    for (ALint i = 0; i < played; ++i) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      Queue(voice, buffer);
    }
    ALint queued = 0;
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
    // A voice that ran dry in a long frame starts again where it stopped.
    if (queued > 0 && StateOf(voice.source) == AL_STOPPED) alSourcePlay(voice.source);
  }

  static void Delete(Voice& voice) {
    alDeleteSources(1, &voice.source);
    if (!voice.queue.empty()) alDeleteBuffers(ALsizei(voice.queue.size()), voice.queue.data());
  }

  /// True once an unlisted voice has fallen silent and is deleted.
  static bool Retire(Voice& voice) {
    if (voice.playsOut) {
      if (StateOf(voice.source) == AL_PLAYING) return false;
    } else if (voice.framesUnlisted <= kFadeOutFrames) {
      alSourcef(voice.source, AL_GAIN, 0);
      return false;
    }
    Delete(voice);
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
    found->second.loops = mix.loops;
    state_->Apply(found->second, mix);
  }
  for (auto& [id, voice] : known) {
    if (voice.streamed) State::Refill(voice);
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
