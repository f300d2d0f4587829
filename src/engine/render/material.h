#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace eggshelf {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };

/// A shader of assets/shaders with values for its properties. Lit shaders take their colour and
/// picture from "_BaseColor" and "_BaseMap", flat ones from "_Color" and "_MainTex".
///   lit:   Toon, Lit (matte, cheapest), Foil, Ghost, Dissolve, Room, ProgressEgg, Sticker, Wash,
///          Wick, Fluid, Water, Beam
///   flat:  Unlit, Interface, FlatSticker, Particle, ParticleAdditive, Trail, FightMask,
///   BlobShadow,
///          ShadowCatcher
class Material : public ShaderProperties {
 public:
  using Keywords = std::set<std::string, std::less<>>;

  /// Throws when there is no such shader.
  explicit Material(std::string_view shaderName = "Toon");
  static MaterialPtr Create(std::string_view shaderName = "Toon");
  static MaterialPtr Create(std::string_view shaderName, Color color);
  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

  const Shader& shader() const { return *shader_; }
  /// Values set so far are kept; the rest become the new shader's defaults.
  void SetShader(std::string_view shaderName);
  bool HasProperty(PropertyId id) const { return shader_->defaults.Find(id) != nullptr; }

  /// "_BaseColor" where the shader has it, else "_Color".
  PropertyId mainColorId() const;
  Color color() const { return GetColor(mainColorId()); }
  using ShaderProperties::SetColor;
  void SetColor(Color color) { SetColor(mainColorId(), color); }

  /// "_BaseMap" where the shader has it, else "_MainTex".
  PropertyId mainTextureId() const;
  void SetMainTexture(TexturePtr texture);
  void SetTextureOffset(std::string_view textureName, Vec2 offset);

  const Keywords& keywords() const { return keywords_; }
  void SetKeyword(std::string_view keyword, bool enabled);

  int renderQueue() const { return queue_.value_or(shader_->queue); }
  void SetRenderQueue(int queue) {
    queue_ = queue;
    Changed();
  }

  /// Sets the blend factors, and the queue and depth writing that usually go with them.
  void SetBlend(Blend blend);
  void SetBlendFactors(BlendFactor source, BlendFactor destination);
  void SetCull(Cull cull) { SetFloat("_Cull", static_cast<float>(cull)); }
  void SetDepthWrite(bool enabled) { SetFloat("_ZWrite", enabled ? 1.f : 0.f); }
  void SetDepthTest(bool enabled) { SetFloat("_ZTest", enabled ? 1.f : 0.f); }

  std::string name;

 private:
  const Shader* shader_ = nullptr;
  Keywords keywords_;
  std::optional<int> queue_;
};

}  // namespace eggshelf
