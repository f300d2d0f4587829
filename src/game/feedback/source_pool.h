#pragma once

#include <vector>

#include "game/save/singleton.h"

namespace eggshelf {

class AudioSource;

/// The fixed list of sources that one-shots share; its length caps how many sound at once.
class SourcePool : public Singleton<SourcePool> {
 public:
  std::vector<Ref<AudioSource>> sources;

 private:
  void Started() override;
};

struct AudioSourceControl {
  /// The pool's first source that is not playing, or null.
  static AudioSource* GetNextAudioSource();
};

}  // namespace eggshelf
