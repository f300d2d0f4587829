/*
 * Derives numbers, points and rotations from one counter that `Next` advances. Each shape takes
 * its draws in a fixed order, so reordering them changes what a given state produces.
 */
#include "engine/core/random_source.h"

namespace eggshelf {

// A counter, with its bits thoroughly stirred.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the result stays below 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomSource::Range(int min, int end) {
  if (end <= min) return min;
  // `end` is excluded; 64-bit arithmetic keeps the widest span from overflowing. For 2 and 5, a
  // draw of 7 gives 2 + 7 % 3 = 3.
  return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{end} - min)));
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // The root spreads points evenly by area: a quarter of them fall within half the radius.
  return std::sqrt(Value()) * Vec2{std::cos(angle), std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so a uniform height doesn't crowd the
  // poles.
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomSource::Rotation() {
  const Quat facing = LookRotation(OnUnitSphere());
  return facing * AngleAxis(Range(0.f, 360.f), kForward);
}

}  // namespace eggshelf
