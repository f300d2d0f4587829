/*
 * Turns the stored text into numbers and back. Parsing happens at each read, so a malformed value
 * raises its error in the getter, not when it is set.
 */
#include "engine/assets/properties.h"

#include <sstream>

#include "engine/core/error.h"

namespace eggshelf {
namespace {

template <int kCount>
Vec3 ParseNumbers(std::string_view name, const std::string& text) {
  std::string spaced = text;
  std::ranges::replace(spaced, ',', ' ');
  std::istringstream stream(spaced);
  Vec3 numbers = kZero;
  for (int i = 0; i < kCount; ++i) stream >> numbers[i];
  // A missing or unreadable number fails the stream, and a leftover word means too many. As a
  // vector, "1,2" and "1 2 3 4" both raise the error, while "1, 2,3" passes.
  if (std::string rest; !stream || stream >> rest) {
    throw Error("the property {} is \"{}\", not {} number(s)", name, text, kCount);
  }
  return numbers;
}

}  // namespace

std::string Properties::Text(std::string_view name, std::string_view fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? std::string(fallback) : found->second;
}

float Properties::Number(std::string_view name, float fallback) const {
  return Has(name) ? ParseNumbers<1>(name, Text(name)).x : fallback;
}

Vec3 Properties::Vector(std::string_view name, Vec3 fallback) const {
  return Has(name) ? ParseNumbers<3>(name, Text(name)) : fallback;
}

void Properties::Set(const std::string& name, float number) {
  Set(name, fmt::format("{}", number));
}

void Properties::Set(const std::string& name, Vec3 vector) {
  Set(name, fmt::format("{} {} {}", vector.x, vector.y, vector.z));
}

}  // namespace eggshelf
