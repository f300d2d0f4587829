#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/feedback/sound_data.h"

namespace eggshelf {

/// Sounds for content to bind to animation and interface events.
class SoundHolder : public Component {
 public:
  std::vector<std::shared_ptr<SoundData>> sounds;

  void PlaySound(int index) {
    if (index >= 0 && index < std::ssize(sounds)) sounds[index]->Play();
  }
};

}  // namespace eggshelf
