/*
 * Controls three audio sources, mostly by fading their volume. Hold and ambience each have one
 * running fade, which is stopped before a new one starts, so two fades never fight over a source.
 * The setters load a sound and remember its volume and release time, and the touch methods then
 * fade towards those values.
 */
#include "game/feedback/audio_source_playback.h"

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "game/feedback/audio_fade.h"
#include "game/feedback/sound_data.h"

namespace eggshelf {
namespace {

constexpr float kTouchFadeSeconds = 0.1f;
constexpr double kResumeShare = 0.9;

}  // namespace

void AudioSourcePlayback::SetHoldSource(const SoundData& data, float fadeTime, int index) {
  // Asked before the clip is changed, so that a source that was playing starts again with the new
  // one.
  const bool wasPlaying = holdSource->IsPlaying();
  holdSource->SetClip(data.Clip(index));
  holdSource->output = data.output;
  holdSource->pitch = data.pitch;
  // Only remembered here; the source reaches it through the fade of the next touch.
  holdSourceVolume_ = data.volume;
  holdFadeTime_ = fadeTime;
  if (wasPlaying) holdSource->Play();
}

void AudioSourcePlayback::SetDragSource(const SoundData& data, float fadeTime) {
  SetHoldSource(data, fadeTime, 0);
  holdSource->loop = true;
  // Silent until `DragToPlay` fades it in, since `SetHoldSource` leaves the volume as it was.
  holdSource->volume = 0;
  holdSource->Play();
}

void AudioSourcePlayback::ClearHoldSource() {
  holdSource->Stop();
  holdSource->SetClip(nullptr);
  holdSource->loop = false;
  holdSource->volume = 0;
  holdSource->pitch = 1;
}

void AudioSourcePlayback::HoldToPlay(bool touch) {
  if (touch) OnHold();
  // The source stops only after a release has faded out. A new touch before that ends the fade,
  // and the stop with it.
  FadeHold(touch, !touch);
}

void AudioSourcePlayback::HoldToPlayPausing(bool touch) {
  if (touch) {
    holdSource->SetTimeSamples(holdSourceReleasePosition_);
  } else {
    // Read before the fade out begins. A release at sample 100000 resumes at 90000, so what played
    // during the fade is not skipped.
    holdSourceReleasePosition_ = static_cast<int>(holdSource->TimeSamples() * kResumeShare);
  }
  HoldToPlay(touch);
}

// Never stops the source, so the loop runs on silently and the next touch only has to raise the
// volume.
void AudioSourcePlayback::DragToPlay(bool touch) { FadeHold(touch, false); }

void AudioSourcePlayback::DragToPlay(float getTime, bool touch) {
  // A share of 0.25 in a clip of 44100 samples seeks to 11025. Shares outside 0 to 1 are clamped
  // to the clip's ends.
  if (touch) holdSource->SetTimeSamples(int(Clamp01(getTime) * float(holdSource->ClipSamples())));
  DragToPlay(touch);
}

void AudioSourcePlayback::OnHold() {
  if (!holdSource->IsPlaying()) holdSource->Play();
}

void AudioSourcePlayback::OnRelease(bool pausing) {
  pausing ? holdSource->Pause() : holdSource->Stop();
}

void AudioSourcePlayback::SetAmboTrack(const SoundData& data) {
  amboSource->volume = 0;
  amboSource->SetClip(data.Clip(0));
}

void AudioSourcePlayback::AmboTrackPlay() {
  amboSource->Play();
  // Rises from the present volume, which is 0 straight after `SetAmboTrack`.
  AmboFadeSequence(1, fadeInDuration, false);
}

void AudioSourcePlayback::AmboFadeSequence(float target, float duration, bool stop) {
  amboRoutine_.Stop();
  // Ambience follows `fadeRamp`, while hold fades are linear.
  amboRoutine_ = StartSequence(Fading(amboSource, target, duration, fadeRamp, stop));
}

void AudioSourcePlayback::SetFoilVolume(float setVolume) { foilSource->volume = setVolume; }

void AudioSourcePlayback::FunneledPlay(SoundData& data, float pitch) {
  data.Play(&*foilSource, pitch);
}

void AudioSourcePlayback::FadeHold(bool touch, bool stop) {
  holdRoutine_.Stop();
  // A touch rises to the sound's own volume in a tenth of a second; a release falls to 0 over the
  // time given with the sound.
  holdRoutine_ =
      StartSequence(Fading(holdSource, touch ? holdSourceVolume_ : 0,
                           touch ? kTouchFadeSeconds : holdFadeTime_, Curve::Linear(), stop));
}

Sequence AudioSourcePlayback::Fading(Ref<AudioSource> source, float target, float seconds,
                                     Curve ramp, bool stop) {
  // Starting at the present volume avoids a jump when this fade replaces another. From 0.4 to 0, a
  // linear ramp is at 0.2 halfway.
  const float start = source->volume;
  // The references stay valid across frames, because the sequence keeps its parameters and locals
  // until it ends.
  const auto apply = [&](float t) { source->volume = Lerp(start, target, ramp.Evaluate(t)); };
  co_await AudioFade(seconds, apply);
  if (stop) source->Stop();
}

}  // namespace eggshelf
