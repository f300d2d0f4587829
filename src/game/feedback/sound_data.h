#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eggshelf {

class AudioSource;
struct AudioClip;

/// One sound of the game with its variants; hold it by `std::shared_ptr`. A `range` raises the
/// pitch by a random amount up to that. Playing a set without clips is an error.
class SoundData {
 public:
  std::vector<std::shared_ptr<const AudioClip>> clips;
  std::string output;  ///< the mixer group of pooled plays
  float volume = 1;
  float pitch = 1;

  // These take a source from the pool, and are dropped when none is free.
  /// Any variant but the last one.
  void Play(float range = 0);
  void Play(int index);
  /// The variants in turn.
  void PlayNext(float range = 0);

  /// Any variant but the last one funnelled, over whatever `funnel` is playing.
  void Play(AudioSource* funnel, float range);

  float RandomPitch(float range) const;
  /// Raises an error when there is no such variant.
  const std::shared_ptr<const AudioClip>& Clip(int index) const;

 private:
  AudioSource* TakeSource(float range) const;
  int DrawIndex();

  std::shared_ptr<const AudioClip> lastPlayed_;
  int lastIndex_ = 0;
};

}  // namespace eggshelf
