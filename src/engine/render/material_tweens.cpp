#include "engine/render/material_tweens.h"

namespace eggshelf::tween {

Tween MaterialFloat(Ref<const Object> owner, MaterialPtr material, PropertyId id, float to,
                    float duration) {
  return To(
      owner, [=] { return material->GetFloat(id); },
      [=](float value) { material->SetFloat(id, value); }, to, duration);
}

Tween MaterialColor(Ref<const Object> owner, MaterialPtr material, PropertyId id, Color to,
                    float duration) {
  return To(
      owner, [=] { return material->GetColor(id); },
      [=](Color value) { material->SetColor(id, value); }, to, duration);
}

Tween MaterialFade(Ref<const Object> owner, MaterialPtr material, float to, float duration) {
  return To(
      owner, [=] { return material->color().a; },
      [=](float alpha) { material->SetColor(WithAlpha(material->color(), alpha)); }, to, duration);
}

}  // namespace eggshelf::tween
