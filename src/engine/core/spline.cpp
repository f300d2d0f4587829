/*
 * Turns a list of points into a chain of samples, each paired with its running distance from the
 * start, and answers queries by searching those distances. The constructor fills both lists in
 * step, so they stay equally long and the last distance is the length of the path. PointAt
 * interpolates between two samples, and DirectionAt compares two results of PointAt.
 */
#include "engine/core/spline.h"

namespace eggshelf {
namespace {

constexpr int kSamplesPerCurve = 12;

// The curve from b to c that leaves and arrives along the lines between their neighbours.
Vec3 Curved(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return LerpUnclamped(b, c, t * t * (3 - 2 * t)) +
         0.5f * t * (1 - t) * ((c - a) * (1 - t) - (d - b) * t);
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points, Shape shape) : loops_(shape.loops) {
  const int count = points.size();
  if (count == 0) return;
  const auto point = [&](int i) {
    return points[loops_ ? Wrap(i, count) : std::clamp(i, 0, count - 1)];
  };
  const int steps = shape.smooth ? kSamplesPerCurve : 1;
  samples_ = {points.front()};
  distances_ = {0};
  for (int i = 0; i < (loops_ ? count : count - 1); ++i) {
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec3 sample = Curved(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      distances_.push_back(distances_.back() + glm::distance(samples_.back(), sample));
      samples_.push_back(sample);
    }
  }
}

Vec3 Spline::PointAt(float distance) const {
  if (samples_.empty()) return kZero;
  if (loops_) distance = Repeat(distance, Length());
  // The first sample beyond `distance`: with distances 0, 2 and 5, a distance of 3 gives index 2,
  // a third of the way from sample 1.
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == 0) return samples_.front();
  if (next == samples_.size()) return samples_.back();
  return Lerp(samples_[next - 1], samples_[next],
              InverseLerp(distances_[next - 1], distances_[next], distance));
}

Vec3 Spline::DirectionAt(float distance) const {
  if (samples_.empty()) return kForward;
  // Looking half a sample each way keeps the direction from jumping between samples.
  const float reach = Length() / samples_.size() / 2;
  // Past the end of an open path both lookups would give the same point and leave no direction.
  if (!loops_) distance = std::clamp(distance, 0.f, Length());
  return Normalized(PointAt(distance + reach) - PointAt(distance - reach));
}

}  // namespace eggshelf
