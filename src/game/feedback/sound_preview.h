#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace eggshelf {

/// Marks a source that is only there to try sounds out on; in the running game it never sounds.
class SoundPreview : public Component {
 public:
  Ref<AudioSource> source;

 private:
  void Created() override {
    source->SetClip(nullptr);
    source->output.clear();
    source->volume = 1;
    source->pitch = 1;
    node()->SetActive(false);
  }
};

}  // namespace eggshelf
