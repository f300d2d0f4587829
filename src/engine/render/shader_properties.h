#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace eggshelf {

/// The name of a shader property, reduced to a number. Pass the name itself wherever one is asked
/// for, or keep a `constexpr PropertyId`.
class PropertyId {
 public:
  constexpr PropertyId(std::string_view name) {
    for (const char letter : name) hash_ = (hash_ ^ static_cast<std::uint8_t>(letter)) * kPrime;
  }
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  static constexpr std::uint64_t kPrime = 1099511628211u;
  std::uint64_t hash_ = 14695981039346656037u;
};

/// Named values for a shader. Floats, colours and vectors are all kept as four floats, so each can
/// be read as the others; what was never set reads as zero.
class ShaderProperties {
 public:
  struct Value {
    PropertyId id;
    Vec4 numbers{0.f};
    TexturePtr texture{};
  };

  void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.f, 0.f, 0.f)); }
  void SetColor(PropertyId id, Color value) { SetVector(id, value); }
  void SetVector(PropertyId id, Vec4 value);
  void SetTexture(PropertyId id, TexturePtr texture);

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Color GetColor(PropertyId id) const { return GetVector(id); }
  Vec4 GetVector(PropertyId id) const;
  TexturePtr GetTexture(PropertyId id) const;

  /// The value set here, else the default; null when there is neither.
  const Value* Find(PropertyId id) const;
  /// The value set here, or null.
  const Value* FindOwn(PropertyId id) const;

  /// Counts the changes to the values set here, and to what a subclass says.
  uint64_t revision() const { return revision_; }

 protected:
  void SetDefaults(const ShaderProperties* defaults) { defaults_ = defaults; }
  void Changed() { ++revision_; }

 private:
  Value& Own(PropertyId id);

  std::vector<Value> values_;
  uint64_t revision_ = 0;
  const ShaderProperties* defaults_ = nullptr;
};

/// Values for every shader that reads them, unless a material sets its own:
/// `Service<ShaderGlobals>().SetFloat("_UseGreen", 1)`.
class ShaderGlobals : public ShaderProperties {};

}  // namespace eggshelf
