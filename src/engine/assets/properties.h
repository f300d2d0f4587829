#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eggshelf {

/// Free-form facts that a recipe attaches to a model or a piece, kept as text.
struct Properties {
  std::map<std::string, std::string, std::less<>> values;

  bool Has(std::string_view name) const { return values.contains(name); }
  /// Each gives the fallback when the name is absent; a value of another form is an error.
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  float Number(std::string_view name, float fallback = 0) const;
  Vec3 Vector(std::string_view name, Vec3 fallback = Vec3(0)) const;  // "1 2 3" or "1,2,3"

  void Set(const std::string& name, std::string text) { values[name] = std::move(text); }
  void Set(const std::string& name, float number);
  void Set(const std::string& name, Vec3 vector);
};

}  // namespace eggshelf
