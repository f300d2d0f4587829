/*
 * Keeps the time of one main clip and of the one-shots over it. A voice sounds while its id is not
 * 0, and since the device starts a clip afresh for each new id, restarting and seeking both take
 * one from the mixer. The mixer then calls `Advance` each frame while anything plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eggshelf {

int AudioSource::Voice::Length() const {
  return clip ? static_cast<int>(clip->SampleCount()) / clip->channels : 0;
}

VoiceMix AudioSource::Voice::Advance(float seconds, VoiceMix mix) {
  mix.id = id;
  mix.clip = clip;
  // Taken before the position moves, so a new voice starts at the beginning of this stretch.
  mix.startSample = static_cast<int>(position);
  // Half a second at pitch 2 of a 44100 Hz clip moves on 44100 samples.
  position += double(seconds) * mix.pitch * clip->sampleRate;
  if (mix.loops) position = std::fmod(position, Length());
  mix.isOver = position >= Length();
  if (mix.isOver) {
    // The mix already carries the old id, so the voice is reported once more as over.
    id = 0;
    position = 0;
  }
  return mix;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) { main_ = {std::move(clip)}; }

void AudioSource::Play() {
  if (main_.Length() == 0 || !CanPlay()) return;
  // After a pause the id is 0, so the position is kept and playing resumes there.
  if (main_.id != 0) main_.position = 0;
  main_.id = NewVoiceId();
}

void AudioSource::Stop() {
  main_ = {main_.clip};
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
  if (clip && CanPlay()) oneShots_.push_back({std::move(clip), NewVoiceId()});
}

std::vector<std::shared_ptr<const AudioClip>> AudioSource::OneShots() const {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const Voice& voice : oneShots_) clips.push_back(voice.clip);
  return clips;
}

void AudioSource::SetTimeSamples(int sample) {
  // The inner `max` keeps the upper bound at 0 when there is no clip, as `clamp` needs ordered
  // bounds.
  main_.position = std::clamp(sample, 0, std::max(main_.Length() - 1, 0));
  if (main_.id != 0) main_.id = NewVoiceId();
}

// Not `IsActiveAndEnabled`: a neighbour's hook may start it before its own hooks have run.
bool AudioSource::CanPlay() const { return enabled() && node()->IsActiveInHierarchy(); }

uint64_t AudioSource::NewVoiceId() { return Service<AudioMixer>().Admit(this); }

void AudioSource::Advance(float seconds, VoiceMix mix, std::vector<VoiceMix>& heard) {
  for (Voice& voice : oneShots_) heard.push_back(voice.Advance(seconds, mix));
  std::erase_if(oneShots_, [](const Voice& voice) { return voice.id == 0; });
  if (main_.id == 0) return;
  // Set only after the one-shots have taken their copies, so those do not loop.
  mix.loops = loop || main_.clip->loops;
  heard.push_back(main_.Advance(seconds, mix));
}

}  // namespace eggshelf
