/*
 * Starts the music and eases its volume and its filter from wherever they stand to a new value.
 * Volume fades write to the output source, filter fades to a mixer parameter. Each has a handle of
 * its own, so the two can overlap.
 */
#include "game/feedback/music_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "game/feedback/audio_fade.h"
#include "game/feedback/sound_settings.h"

namespace eggshelf {
namespace {

constexpr float kCloseEnough = 0.1f;

}  // namespace

void MusicPlayer::OnStart(const SoundSettings& settings) {
  if (const auto track = NextTrack(0); output->clip() != track) output->SetClip(track);
  if (!output->IsPlaying()) output->Play();
  FadeIn(1);
  SetFilter(settings, false);
}

std::shared_ptr<const AudioClip> MusicPlayer::NextTrack(int index) const {
  // With three tracks, index 3 falls back to track 0; an empty list makes at() throw.
  return tracks.at(index < std::ssize(tracks) ? index : 0);
}

void MusicPlayer::FadeIn(float target) {
  fade_.Stop();
  const float start = output->volume;
  if (std::abs(start - target) < kCloseEnough) return;
  fade_ = StartSequence(AudioFade(
      fadeTime, [this, start, target](float t) { output->volume = Lerp(start, target, t); }));
}

void MusicPlayer::SetFilter(const SoundSettings& settings, bool closeFilter) {
  filter_.Stop();
  const float target = closeFilter ? settings.filterMin : settings.filterMax;
  // A parameter without a value counts as already on target, so no fade starts.
  const float start = settings.mix().GetFloat(settings.musicFilter).value_or(target);
  if (std::abs(start - target) < kCloseEnough) return;
  filter_ = StartSequence(AudioFade(fadeTime, [settings, start, target](float t) {
    settings.mix().SetFloat(settings.musicFilter, Lerp(start, target, t));
  }));
}

}  // namespace eggshelf
