#pragma once

#include <functional>
#include <span>

#include "engine/render/material.h"
#include "game/toon/toon_parameters.h"

namespace eggshelf::UltimateQKToon {

/// A light ramp of four steps; colour n starts at point n.
struct QKLightRamp {
  Color rampColor1 = kClear;
  Color rampColor2 = kClear;
  Color rampColor3 = kClear;
  Color rampColor4 = kClear;
  float pointValue1 = 0;
  float pointValue2 = 0;
  float pointValue3 = 0;
  float pointValue4 = 0;

  bool operator==(const QKLightRamp&) const = default;
};

enum class QKRenderingMode { Opaque, Transparent };

enum class TransparencyMode {
  Off,
  Traditional,
  Premultiplied,
  Additive,
  SoftAdditive,
  Multiplicative,
  DoubleMultiplicative,
};

enum class HighGradientAxis { Y, X, Z };

/// A typed handle to a toon material: `ghost.Set(toon::FresnelOpacity, 0.5f)`. Copies of the
/// handle work on the same material.
class QKToonMaterial {
 public:
  using Materials = std::span<const MaterialPtr>;

  explicit QKToonMaterial(MaterialPtr material);

  const MaterialPtr& SourceMaterial() const { return _target; }
  /// A handle to an independent copy of the material.
  QKToonMaterial Clone() const { return QKToonMaterial(_target->Clone()); }

  TexturePtr Get(toon::TextureParameter parameter) const;
  Color Get(toon::ColorParameter parameter) const;
  float Get(toon::FloatParameter parameter) const;
  bool Get(toon::SwitchParameter parameter) const;
  void Set(toon::TextureParameter parameter, TexturePtr texture) const;
  void Set(toon::ColorParameter parameter, Color color) const;
  void Set(toon::FloatParameter parameter, float value) const;
  void Set(toon::SwitchParameter parameter, bool on) const;

  QKLightRamp LightRamp() const;
  void SetLightRamp(const QKLightRamp& ramp) const;
  HighGradientAxis GetHighGradientAxis() const;
  void SetHighGradientAxis(HighGradientAxis axis) const;
  void SetMainTextureOffset(float x, int y) const;
  void SetRenderingMode(QKRenderingMode mode) const;

  /// Depth writing stays on in the transparent mode too.
  static void SetRenderingMode(QKRenderingMode mode, TransparencyMode transparencyMode,
                               Materials materials);
  static void SetTransparencyMode(TransparencyMode mode, Materials materials);
  static void SetBlending(BlendFactor src, BlendFactor dst, Materials materials);
  static void SetZWrite(bool enable, Materials materials);
  static void SetRenderQueue(int queue, Materials materials);
  static void IterateMaterials(const std::function<void(Material&)>& action, Materials materials);

 private:
  MaterialPtr _target;
};

}  // namespace eggshelf::UltimateQKToon
