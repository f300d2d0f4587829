#pragma once

#include <memory>
#include <string>

#include "game/feedback/sound_data.h"

namespace eggshelf {

/// The mixer group of everything but the music.
inline constexpr const char* kGameSoundGroup = "Game sound";

/// A sound of assets/sounds with all its variants: `phase.hitSound = SoundNamed("blaster_shot")`.
/// Everyone in a world gets the same one. An unknown name raises an error.
std::shared_ptr<SoundData> SoundNamed(const std::string& name);

}  // namespace eggshelf
