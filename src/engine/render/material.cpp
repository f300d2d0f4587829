/*
 * Keeps a shader together with the property values, keywords and queue that a material lays over
 * it. Blend, depth and cull settings are stored as ordinary float properties, so they travel the
 * same way as colours. SetShader runs in the constructor, so the shader pointer is never null
 * afterwards.
 */
#include "engine/render/material.h"

#include "engine/core/error.h"

namespace eggshelf {
namespace {

// Scale in xy, offset in zw.
PropertyId PlacementOf(std::string_view textureName) { return std::string(textureName) + "_ST"; }

}  // namespace

Material::Material(std::string_view shaderName) { SetShader(shaderName); }

MaterialPtr Material::Create(std::string_view shaderName) {
  return std::make_shared<Material>(shaderName);
}

MaterialPtr Material::Create(std::string_view shaderName, Color color) {
  auto material = Create(shaderName);
  material->SetColor(color);
  return material;
}

void Material::SetShader(std::string_view shaderName) {
  const Shader* shader = Shader::Find(shaderName);
  if (!shader) throw Error("there is no shader {}", shaderName);
  // Setting the same shader again must not bring back default keywords that were switched off.
  if (shader == shader_) return;
  if (shader_) {
    // Only the old shader's default keywords leave; others switched on by hand carry over to the
    // new shader.
    for (const std::string& keyword : shader_->keywords) keywords_.erase(keyword);
  }
  shader_ = shader;
  keywords_.insert(shader->keywords.begin(), shader->keywords.end());
  Changed();
  SetDefaults(&shader->defaults);
}

// The answer depends on the current shader, so an id fetched before SetShader may no longer be the
// main colour.
PropertyId Material::mainColorId() const {
  return HasProperty("_BaseColor") ? PropertyId("_BaseColor") : PropertyId("_Color");
}

PropertyId Material::mainTextureId() const {
  return HasProperty("_BaseMap") ? PropertyId("_BaseMap") : PropertyId("_MainTex");
}

void Material::SetMainTexture(TexturePtr texture) {
  SetTexture(mainTextureId(), std::move(texture));
}

void Material::SetTextureOffset(std::string_view textureName, Vec2 offset) {
  const PropertyId id = PlacementOf(textureName);
  // The vector is shared with the scale, so xy is read back and only zw replaced: (2, 2, 0, 0)
  // with offset (0.5, 0) becomes (2, 2, 0.5, 0).
  SetVector(id, Vec4(Vec2(GetVector(id)), offset));
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  Changed();
  if (enabled) {
    keywords_.emplace(keyword);
  } else {
    keywords_.erase(std::string(keyword));
  }
}

void Material::SetBlend(Blend blend) {
  using enum BlendFactor;
  // The rows follow the order of Blend, whose value is the index; a new mode needs its row in the
  // same place.
  constexpr BlendFactor kFactors[][2] = {{One, Zero},
                                         {SrcAlpha, OneMinusSrcAlpha},
                                         {One, OneMinusSrcAlpha},
                                         {SrcAlpha, One},
                                         {DstColor, Zero}};
  const auto& factors = kFactors[static_cast<int>(blend)];
  SetBlendFactors(factors[0], factors[1]);
  SetDepthWrite(blend == Blend::Opaque);
  // This overrides the shader's own queue and any set earlier, so a special queue has to be set
  // after SetBlend.
  SetRenderQueue(blend == Blend::Opaque ? render_queue::kOpaque : render_queue::kTransparent);
}

void Material::SetBlendFactors(BlendFactor source, BlendFactor destination) {
  SetFloat("_SrcBlend", static_cast<float>(source));
  SetFloat("_DstBlend", static_cast<float>(destination));
}

}  // namespace eggshelf
