/*
 * Plays one variant of a sound, either on a pooled source or over a funnel that the caller
 * supplies. Pooled plays remember the last index and funnelled plays the last clip, so the two do
 * not affect each other's choice.
 */
#include "game/feedback/sound_data.h"

#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "engine/scene/random.h"
#include "game/feedback/source_pool.h"

namespace eggshelf {

void SoundData::Play(float range) {
  // The source comes first, so a dropped play does not use up a draw.
  if (AudioSource* source = TakeSource(range)) source->PlayOneShot(Clip(DrawIndex()));
}

void SoundData::Play(int index) {
  if (AudioSource* source = TakeSource(0)) source->PlayOneShot(Clip(index));
}

void SoundData::PlayNext(float range) {
  AudioSource* source = TakeSource(range);
  if (!source) return;
  // Clip throws on an empty set, so the modulo below never divides by zero.
  source->PlayOneShot(Clip(lastIndex_));
  lastIndex_ = (lastIndex_ + 1) % static_cast<int>(clips.size());
}

void SoundData::Play(AudioSource* funnel, float range) {
  auto candidates = clips;
  std::erase(candidates, lastPlayed_);
  // A lone clip has just been erased as the last one played, so it is fetched again here.
  lastPlayed_ = candidates.empty() ? Clip(0) : Random::Pick(candidates);
  funnel->pitch = RandomPitch(range);
  funnel->volume = volume;
  funnel->PlayOneShot(lastPlayed_);
}

float SoundData::RandomPitch(float range) const {
  return range == 0 ? pitch : Random::Range(pitch, pitch + range);
}

const std::shared_ptr<const AudioClip>& SoundData::Clip(int index) const {
  if (index < 0 || index >= std::ssize(clips)) {
    throw Error("a sound of {} clips has no clip {}", clips.size(), index);
  }
  return clips[index];
}

AudioSource* SoundData::TakeSource(float range) const {
  AudioSource* source = AudioSourceControl::GetNextAudioSource();
  if (!source) return nullptr;
  // Pooled sources keep the values of their previous sound, so all three are set each time.
  source->output = output;
  source->volume = volume;
  source->pitch = RandomPitch(range);
  return source;
}

int SoundData::DrawIndex() {
  if (clips.size() < 2) return 0;
  const int drawn = Random::Range(0, static_cast<int>(clips.size()) - 1);
  // Skips over the last index: with last 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
  lastIndex_ = drawn < lastIndex_ ? drawn : drawn + 1;
  return lastIndex_;
}

}  // namespace eggshelf
