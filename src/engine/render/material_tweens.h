// Tweens of a material's values. Each ends with its owner.
#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace eggshelf::tween {

Tween MaterialFloat(Ref<const Object> owner, MaterialPtr material, PropertyId id, float to,
                    float duration);
Tween MaterialColor(Ref<const Object> owner, MaterialPtr material, PropertyId id, Color to,
                    float duration);
/// The alpha of the main colour alone.
Tween MaterialFade(Ref<const Object> owner, MaterialPtr material, float to, float duration);

}  // namespace eggshelf::tween
