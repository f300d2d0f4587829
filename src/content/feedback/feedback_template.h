#pragma once

#include "engine/scene/template.h"

namespace eggshelf {

/// `Sound` with its mixer, pool and music, and `VibrationInitiator` with its pallets. To be heard,
/// the world also needs `Service<AudioMixer>().Connect(AudioDevice::OpenDefault())`.
Template FeedbackTemplate();

}  // namespace eggshelf
