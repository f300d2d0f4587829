/*
 * Keeps the values set here in a short list that is searched from the front. Writing touches this
 * list alone, while reading falls back through the chain of defaults and finally to zero or null.
 */
#include "engine/render/shader_properties.h"

namespace eggshelf {

void ShaderProperties::SetVector(PropertyId id, Vec4 value) {
  Value& own = Own(id);
  if (own.numbers != value) Changed();
  own.numbers = value;
}

void ShaderProperties::SetTexture(PropertyId id, TexturePtr texture) {
  Value& own = Own(id);
  if (own.texture != texture) Changed();
  own.texture = std::move(texture);
}

Vec4 ShaderProperties::GetVector(PropertyId id) const {
  const Value* value = Find(id);
  return value ? value->numbers : Vec4(0.f);
}

TexturePtr ShaderProperties::GetTexture(PropertyId id) const {
  const Value* value = Find(id);
  return value ? value->texture : nullptr;
}

const ShaderProperties::Value* ShaderProperties::Find(PropertyId id) const {
  const Value* own = FindOwn(id);
  return own || !defaults_ ? own : defaults_->Find(id);
}

const ShaderProperties::Value* ShaderProperties::FindOwn(PropertyId id) const {
  for (const Value& value : values_) {
    if (value.id == id) return &value;
  }
  return nullptr;
}

ShaderProperties::Value& ShaderProperties::Own(PropertyId id) {
  for (Value& value : values_) {
    if (value.id == id) return value;
  }
  // A new entry counts as a change even when it is set to zero, since it now hides the default.
  // The returned reference holds until the next new entry, which may move the list.
  Changed();
  return values_.emplace_back(Value{id});
}

}  // namespace eggshelf
