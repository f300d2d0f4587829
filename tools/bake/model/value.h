#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"

namespace eggshelf::modelling {

struct Statement;

// A colour (sRGB) and its finish. Alpha 0 is the colour `none`: its piece is left out.
struct Coat {
  Vec4 color{1.f};
  float gloss = 1.f;
  float metal = 0.f;
  float glow = 0.f;

  bool IsNone() const { return color.a == 0.f; }
};

Coat Mix(const Coat& from, const Coat& to, float amount);

// What an expression gives: one to four numbers, a colour, or a word that names something else.
struct Value {
  enum class Kind { Numbers, Color, Word };

  static Value Number(float number) { return {.numbers = Vec4(number)}; }
  std::string ToText() const;

  Kind kind = Kind::Numbers;
  int count = 1;
  // A single number fills all four places.
  Vec4 numbers{0.f};
  Coat coat{};
  std::string word{};
};

struct Scope {
  const Value* Find(const std::string& name) const;

  const Scope* outer = nullptr;
  std::map<std::string, Value> values{};
};

// A fault is reported against `field` of `statement`.
Value Evaluate(const std::string& text, const Scope& scope, const Statement& statement,
               const std::string& field);

}  // namespace eggshelf::modelling
