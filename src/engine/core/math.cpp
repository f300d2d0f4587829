/*
 * Scalar, vector and rotation helpers that give a defined result for degenerate input.
 * `Normalized` returns exactly `kZero` for a vector without direction, and the rotation builders
 * compare against that to fall back to no rotation. Public angles are in degrees and become
 * radians only around the trigonometric calls.
 */
#include "engine/core/math.h"

#include <limits>

namespace eggshelf {
namespace {

constexpr float kTiny = 1e-6f;

Vec3 AnyPerpendicular(Vec3 direction) {
  // Crosses with an axis well away from `direction`, so that the product can't vanish for a unit
  // vector.
  return Normalized(glm::cross(direction, std::abs(direction.z) < 0.9f ? kForward : kDown));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself, which lies outside the range and
  // so becomes 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int Wrap(int value, int count) {
  if (count <= 0) return 0;
  const int rest = value % count;
  // `%` keeps the sign of the value: for -1 and 5 it gives -1, which becomes 4.
  return rest < 0 ? rest + count : rest;
}

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, so 0 and 1e-7 differ; the denormal floor lets two
  // zeros pass the strict comparison.
  return std::abs(a - b) < std::max(kTiny * std::max(std::abs(a), std::abs(b)),
                                    8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float from, float to, float maxStep) {
  // Lands exactly on `to` when the step would reach it, so it never overshoots.
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny * kTiny ? vector / length : kZero;
}

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 ClampLength(Vec3 vector, float maxLength) {
  return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 a, Vec3 b) {
  // `atan2` needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine
  // loses precision.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; `abs` picks the shorter turn, at most 180
  // degrees.
  return 2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
  // The rightmost factor applies first. `ToEuler` undoes this very order, so change both together.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  // Column 2 is the turned forward axis, and this is its length along the ground, 0 when it points
  // straight up or down.
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z),
               std::atan2(axes[0].y, axes[1].y)};
  // Facing straight up or down, the turns about y and z are one and the same.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
  // Rounding noise just below zero must not read as 360.
  const auto tidy = [](float angle) {
    return std::abs(angle) < kTiny ? 0 : Repeat(angle * kRadToDeg, 360);
  };
  return {tidy(radians.x), tidy(radians.y), tidy(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 side = glm::cross(Normalized(up), z);
  // With `up` along `forward` there is no sideways axis to build from.
  if (glm::length(side) < kTiny) return FromToRotation(kForward, z);
  const Vec3 x = Normalized(side);
  return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = glm::cross(Normalized(from), Normalized(to));
  // Opposite vectors have a zero cross product but need a half turn, so any perpendicular axis
  // serves. For equal ones the angle is 0 and the axis doesn't matter.
  return AngleAxis(Angle(from, to),
                   glm::length(axis) > kTiny ? axis : AnyPerpendicular(Normalized(from)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // The columns scale first, then rotate, then move.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace eggshelf
