#pragma once

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace eggshelf {

/// Marks a source that is only there to try sounds out on; in the running game it never sounds.
class SoundPreview : public Component {
 public:
  Ref<AudioSource> source;

  /// Takes the source of its node and marks the node as an author's aid; only the first time.
  void OnValidate() {
    if (std::exchange(validated_, true)) return;
    source = node()->Get<AudioSource>();
    node()->name = "SoundPreview [Editor]";
  }
  /// Takes the source again, and clears it.
  void Reset() {
    source = node()->Get<AudioSource>();
    ClearSource();
  }

 private:
  void Created() override {
    ClearSource();
    node()->SetActive(false);
  }
  void ClearSource() {
    if (!source) source = node()->Get<AudioSource>();
    if (!source) return;
    source->SetClip(nullptr);
    source->output.clear();
    source->volume = 1;
    source->pitch = 1;
  }

  bool validated_ = false;
};

}  // namespace eggshelf
