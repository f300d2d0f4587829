// Authored values that change along a line: a curve of numbers, a gradient of colours.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace eggshelf {

/// Runs smoothly through its keys without overshooting them, and is flat beyond the first and the
/// last. Two keys make a straight line; none read as 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  /// Keys in order of time: `Curve{{0, 0}, {0.3f, 1}, {1, 0}}`.
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  explicit Curve(std::vector<Key> keys);
  static Curve Constant(float value) { return Curve{{0, value}, {1, value}}; }
  static Curve Linear(float from = 0, float to = 1) { return Curve{{0, from}, {1, to}}; }
  static Curve EaseInOut(float from = 0, float to = 1);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
  std::vector<float> slopes_;
};

/// Blends evenly from key to key; with no keys it is white.
struct Gradient {
  struct Key {
    float time = 0;
    Color color = kWhite;
  };

  Color Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace eggshelf
