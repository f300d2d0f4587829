// Tweens of a material's values. Each ends with its owner.
#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace eggshelf::tween {

Tween MaterialColor(Ref<const Object> owner, MaterialPtr material, PropertyId id, Color to,
                    float duration);

}  // namespace eggshelf::tween
