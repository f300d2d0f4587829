#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace eggshelf {

class AudioSource;
class SoundData;

/// The long-running sources: the loop under a held or dragging finger, a phase's ambience, and the
/// funnel of rapid hits. A new fade takes over from the running one at the volume it has reached.
class AudioSourcePlayback : public Component {
 public:
  Ref<AudioSource> foilSource;
  Ref<AudioSource> holdSource;
  Ref<AudioSource> amboSource;
  float fadeInDuration = 1;  ///< of the ambience, in seconds
  float fadeOutDuration = 0.1f;
  Curve fadeRamp = Curve::Linear();

  /// `fadeTime` is the length of the fade on release.
  void SetHoldSource(const SoundData& data, float fadeTime, int index);
  /// A drag sound runs all the time, silently while nothing moves.
  void SetDragSource(const SoundData& data, float fadeTime);
  void ClearHoldSource();
  void HoldToPlay(bool touch);
  /// Resumes a little before where the last release cut it.
  void HoldToPlayPausing(bool touch);
  void DragToPlay(bool touch);
  /// On a touch, first seeks to the share `getTime` of the clip.
  void DragToPlay(float getTime, bool touch);
  void HoldSourcePlay(bool touch) { HoldToPlay(touch); }
  void HoldSourcePlayPause(bool touch) { HoldToPlayPausing(touch); }
  void DragSourcePlay(bool touch) { DragToPlay(touch); }
  void DragSourcePlay(float getTime, bool touch) { DragToPlay(getTime, touch); }
  void ResetHoldRoutine() { holdRoutine_.Stop(); }
  void DragToPlayEnd() { ResetHoldRoutine(); }
  void OnHold();
  void OnRelease(bool pausing);

  void SetAmboTrack(const SoundData& data);
  void AmboTrackPlay();
  void AmboTrackStop() { AmboFadeSequence(0, fadeOutDuration, false); }
  void AmboFadeSequence(float target, float duration, bool stop);
  void ResetAmboRoutine() { amboRoutine_.Stop(); }

  void SetFoilVolume(float setVolume);
  void FunneledPlay(SoundData& data, float pitch = 0);

 private:
  void FadeHold(bool touch, bool stop);
  Sequence Fading(Ref<AudioSource> source, float target, float seconds, Curve ramp, bool stop);

  SequenceHandle holdRoutine_;
  SequenceHandle amboRoutine_;
  float holdSourceVolume_ = 0;
  float holdFadeTime_ = 0.1f;
  int holdSourceReleasePosition_ = 0;
};

}  // namespace eggshelf
