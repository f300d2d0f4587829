// Blends one toon material toward another, one group of parameters at a time. A blend starts from
// what `from` holds when it is asked for, writes into `from`, follows changes of `to`, and ends
// with its owner.
#pragma once

#include "engine/tween/tween.h"
#include "game/toon/qk_toon_material.h"

namespace eggshelf::QKToonMaterialTweens {

using UltimateQKToon::QKToonMaterial;
using Owner = Ref<const Object>;

Tween DoBlendColor(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
Tween DoBlendSS(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
Tween DoBlendFade(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
Tween DoBlendGradient(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
Tween DoBlendFresnel(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
Tween DoBlendLocalFog(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
Tween DoBlendSpecular(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
Tween DoBlendGloss(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);
/// Unlike the others, it does not follow later changes of `to`.
Tween DoBlendLightRamp(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration);

/// These hand each step to `onSet`, and so need no material.
Tween DoBlendSingleParameter(Owner owner, Color from, Color to, float duration,
                             std::function<void(Color)> onSet);
Tween DoBlendSingleParameter(Owner owner, float from, float to, float duration,
                             std::function<void(float)> onSet);

}  // namespace eggshelf::QKToonMaterialTweens
