/*
 * Each blend is a tween of one number t from 0 to 1 whose callback writes interpolated values. The
 * parameter groups go through `BlendGroup`, which reads and writes by parameter handle. The light
 * ramp and the single values call `Progress` directly with values of their own.
 */
#include "game/toon/qk_toon_material_tweens.h"

namespace eggshelf::QKToonMaterialTweens {
namespace {

Tween Progress(Owner owner, float duration, std::function<void(float)> apply) {
  return tween::Float(owner, 0, 1, duration, std::move(apply));
}

// The fold runs one `Set` per listed parameter on every step. Overloads of `Get` and `Set` pick
// the value type, so a group can mix colours and floats. An opacity going from 0.2 to 0.8 is
// written as 0.5 at t = 0.5.
template <class... Parameters>
Tween BlendGroup(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration,
                 Parameters... group) {
  // The start must be an independent copy because each step overwrites `from`. Going from 0 to 1,
  // a step at t = 0.5 writes 0.5; reading that back as the start would make t = 0.75 give 0.875
  // instead of 0.75.
  const QKToonMaterial start = from.Clone();
  return Progress(owner, duration, [=](float t) {
    (from.Set(group, Lerp(start.Get(group), to.Get(group), t)), ...);
  });
}

}  // namespace

Tween DoBlendColor(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::Color);
}

Tween DoBlendSS(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::SubsurfaceColor, toon::SubsurfaceRadius);
}

Tween DoBlendFade(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::FadeColor);
}

Tween DoBlendGradient(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::HighGradientColor, toon::HighGradientStart,
                    toon::HighGradientEnd, toon::HighGradientOpacity, toon::HighGradientScale);
}

Tween DoBlendFresnel(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::FresnelColor, toon::FresnelOpacity,
                    toon::FresnelRange, toon::FresnelHardness);
}

Tween DoBlendLocalFog(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::LocalFogColor, toon::LocalFogScale,
                    toon::LocalFogStart, toon::LocalFogEnd);
}

Tween DoBlendSpecular(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::SpecularColor, toon::SpecularRoughness,
                    toon::SpecularHardness);
}

Tween DoBlendGloss(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  return BlendGroup(owner, from, to, duration, toon::GlossColor, toon::GlossDelay,
                    toon::GlossRotation, toon::GlossTime, toon::GlossWidth, toon::GlossProgressFrom,
                    toon::GlossProgressTo);
}

Tween DoBlendLightRamp(Owner owner, QKToonMaterial from, QKToonMaterial to, float duration) {
  // Both ramps are captured as plain values, so writing to `from` cannot disturb the start and no
  // clone is needed.
  return Progress(owner, duration, [from, start = from.LightRamp(), end = to.LightRamp()](float t) {
    // `field` is a pointer to member, which lets one lambda serve the colours and the points
    // alike.
    const auto blend = [&](auto field) { return Lerp(start.*field, end.*field, t); };
    using Ramp = UltimateQKToon::QKLightRamp;
    // The values are matched by position, so they must follow the order of the fields in
    // `QKLightRamp`.
    from.SetLightRamp({blend(&Ramp::rampColor1), blend(&Ramp::rampColor2), blend(&Ramp::rampColor3),
                       blend(&Ramp::rampColor4), blend(&Ramp::pointValue1),
                       blend(&Ramp::pointValue2), blend(&Ramp::pointValue3),
                       blend(&Ramp::pointValue4)});
  });
}

Tween DoBlendSingleParameter(Owner owner, Color from, Color to, float duration,
                             std::function<void(Color)> onSet) {
  return Progress(owner, duration, [=](float t) { onSet(Lerp(from, to, t)); });
}

// A blend from 2 to 6 hands `onSet` the value 3 at t = 0.25.
Tween DoBlendSingleParameter(Owner owner, float from, float to, float duration,
                             std::function<void(float)> onSet) {
  return Progress(owner, duration, [=](float t) { onSet(Lerp(from, to, t)); });
}

}  // namespace eggshelf::QKToonMaterialTweens
