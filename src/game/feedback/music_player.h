#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace eggshelf {

class AudioSource;
struct AudioClip;
struct SoundSettings;

/// The music, with its fade and the low-pass that muffles it behind the settings panel.
class MusicPlayer : public Component {
 public:
  std::vector<std::shared_ptr<const AudioClip>> tracks;
  Ref<AudioSource> output;
  float fadeTime = 0.2f;

  void OnStart(const SoundSettings& settings);
  /// The first track when there is none at `index`.
  std::shared_ptr<const AudioClip> NextTrack(int index) const;
  void FadeIn(float target);
  void FadeOut() { FadeIn(0); }
  void SetFilter(const SoundSettings& settings, bool closeFilter);

 private:
  SequenceHandle fade_;
  SequenceHandle filter_;
};

}  // namespace eggshelf
