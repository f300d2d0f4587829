/*
 * Wraps one material in typed getters and setters, and sets up rendering for whole spans of
 * materials through static methods. Control there runs from `SetRenderingMode`, which settles
 * queue and depth writing, to `SetTransparencyMode`, which picks the blend factors. The setters
 * are const because the wrapper only holds a pointer; they do change the material.
 */
#include "game/toon/qk_toon_material.h"

#include "engine/core/error.h"

namespace eggshelf::UltimateQKToon {
namespace {

constexpr PropertyId kRampColors[] = {"_ColorMapColor01", "_ColorMapColor02", "_ColorMapColor03",
                                      "_ColorMapColor04"};
constexpr PropertyId kRampPoints("_ColorMapPoints");
constexpr PropertyId kAxis("_Axis");

}  // namespace

QKToonMaterial::QKToonMaterial(MaterialPtr material) : _target(std::move(material)) {
  // Checking once here lets the other methods use `_target` without a test.
  if (!_target) throw Error("a QKToonMaterial needs a material");
}

TexturePtr QKToonMaterial::Get(toon::TextureParameter parameter) const {
  return _target->GetTexture(parameter.id);
}

Color QKToonMaterial::Get(toon::ColorParameter parameter) const {
  return _target->GetColor(parameter.id);
}

float QKToonMaterial::Get(toon::FloatParameter parameter) const {
  return _target->GetVector(parameter.id)[parameter.component];
}

bool QKToonMaterial::Get(toon::SwitchParameter parameter) const {
  // `Set` writes exactly 0 or 1, so comparing with 1 finds what it wrote. A stored 0.5 reads as on
  // for the rim's blend and as off for any other switch.
  const float flag = _target->GetFloat(parameter.id);
  // The rim's blend is a share, so any of it counts.
  return parameter.id == toon::EnableFresnelAddBlend.id ? flag > 0 : flag == 1;
}

void QKToonMaterial::Set(toon::TextureParameter parameter, TexturePtr texture) const {
  _target->SetTexture(parameter.id, std::move(texture));
}

void QKToonMaterial::Set(toon::ColorParameter parameter, Color color) const {
  _target->SetColor(parameter.id, color);
}

void QKToonMaterial::Set(toon::FloatParameter parameter, float value) const {
  // Several floats can share one vector, so the whole is read first to keep the rest: setting
  // component 1 of (1, 2, 3, 4) to 9 gives (1, 9, 3, 4).
  Vec4 packed = _target->GetVector(parameter.id);
  packed[parameter.component] = value;
  _target->SetVector(parameter.id, packed);
}

void QKToonMaterial::Set(toon::SwitchParameter parameter, bool on) const {
  _target->SetFloat(parameter.id, on ? 1 : 0);
  // A switch without a keyword lives in its float alone. For the others, float and keyword must
  // change together, as `Get` reads only the float.
  if (!parameter.keyword.empty()) _target->SetKeyword(parameter.keyword, on);
}

QKLightRamp QKToonMaterial::LightRamp() const {
  const auto color = [&](int step) { return _target->GetColor(kRampColors[step]); };
  const Vec4 points = _target->GetVector(kRampPoints);
  return {color(0), color(1), color(2), color(3), points.x, points.y, points.z, points.w};
}

void QKToonMaterial::SetLightRamp(const QKLightRamp& ramp) const {
  const Color colors[] = {ramp.rampColor1, ramp.rampColor2, ramp.rampColor3, ramp.rampColor4};
  for (int step = 0; step < 4; ++step) _target->SetColor(kRampColors[step], colors[step]);
  // The four points travel in one vector in the order of the colours, so `pointValue3` is z.
  // `LightRamp` unpacks them in the same order.
  _target->SetVector(kRampPoints,
                     {ramp.pointValue1, ramp.pointValue2, ramp.pointValue3, ramp.pointValue4});
}

HighGradientAxis QKToonMaterial::GetHighGradientAxis() const {
  return static_cast<HighGradientAxis>(_target->GetFloat(kAxis));
}

void QKToonMaterial::SetHighGradientAxis(HighGradientAxis axis) const {
  _target->SetFloat(kAxis, static_cast<float>(axis));
}

void QKToonMaterial::SetMainTextureOffset(float x, int y) const {
  _target->SetTextureOffset("_BaseMap", {x, y});
}

void QKToonMaterial::SetRenderingMode(QKRenderingMode mode) const {
  // `Off` here means no choice made: the overload turns it into `Traditional` for any mode but
  // `Opaque`. The braces make a span over this one material.
  SetRenderingMode(mode, TransparencyMode::Off, {&_target, 1});
}

void QKToonMaterial::SetRenderingMode(QKRenderingMode mode, TransparencyMode transparencyMode,
                                      Materials materials) {
  const bool isOpaque = mode == QKRenderingMode::Opaque;
  // The two settings must agree. `Opaque` drops whatever blending was asked for, and another mode
  // may not keep `Off`, or it would sit in the transparent queue without a blend.
  if (isOpaque) {
    transparencyMode = TransparencyMode::Off;
  } else if (transparencyMode == TransparencyMode::Off) {
    transparencyMode = TransparencyMode::Traditional;
  }
  SetRenderQueue(isOpaque ? render_queue::kOpaque : render_queue::kTransparent, materials);
  // Depth is written in the transparent modes too, so such a surface can hide things behind it
  // that are drawn later.
  SetZWrite(true, materials);
  for (const MaterialPtr& material : materials) {
    material->SetKeyword("_ALPHAPREMULTIPLY_ON", false);
    material->SetFloat("_RenderingMode", static_cast<float>(mode));
  }
  SetTransparencyMode(transparencyMode, materials);
}

void QKToonMaterial::SetTransparencyMode(TransparencyMode mode, Materials materials) {
  using enum BlendFactor;
  // The mode's number is the index, so these pairs must stay in the order of the enumeration, and
  // a new mode needs its pair at the same place. Each holds the source factor, then the
  // destination factor: with `SrcAlpha` and `OneMinusSrcAlpha`, an alpha of 0.25 gives a quarter
  // of the new colour plus three quarters of the old.
  constexpr std::pair<BlendFactor, BlendFactor> kPairOfMode[] = {
      {One, Zero},         {SrcAlpha, OneMinusSrcAlpha}, {One, OneMinusSrcAlpha},
      {One, One},          {OneMinusDstColor, One},      {DstColor, Zero},
      {DstColor, SrcColor}};
  const auto [src, dst] = kPairOfMode[static_cast<int>(mode)];
  SetBlending(src, dst, materials);
  for (const MaterialPtr& material : materials) {
    material->SetFloat("_TransparencyMode", static_cast<float>(mode));
  }
}

// This changes the factors alone and leaves the stored "_TransparencyMode" as it was;
// `SetTransparencyMode` changes both.
void QKToonMaterial::SetBlending(BlendFactor src, BlendFactor dst, Materials materials) {
  IterateMaterials([&](Material& material) { material.SetBlendFactors(src, dst); }, materials);
}

void QKToonMaterial::SetZWrite(bool enable, Materials materials) {
  IterateMaterials([&](Material& material) { material.SetDepthWrite(enable); }, materials);
}

void QKToonMaterial::SetRenderQueue(int queue, Materials materials) {
  IterateMaterials([&](Material& material) { material.SetRenderQueue(queue); }, materials);
}

void QKToonMaterial::IterateMaterials(const std::function<void(Material&)>& action,
                                      Materials materials) {
  // Each entry is dereferenced, so the span must hold no null pointers. An empty span does
  // nothing.
  for (const MaterialPtr& material : materials) action(*material);
}

}  // namespace eggshelf::UltimateQKToon
