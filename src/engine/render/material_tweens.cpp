/*
 * Tweens one colour property through a getter and a setter that each share ownership of the
 * material, keeping it alive.
 */
#include "engine/render/material_tweens.h"

namespace eggshelf::tween {

Tween MaterialColor(Ref<const Object> owner, MaterialPtr material, PropertyId id, Color to,
                    float duration) {
  return To(
      owner, [=] { return material->GetColor(id); },
      [=](Color value) { material->SetColor(id, value); }, to, duration);
}

}  // namespace eggshelf::tween
