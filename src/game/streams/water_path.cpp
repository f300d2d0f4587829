/*
 * Places a train of particles on an arc from the node to the target and hands it to the renderers
 * found when it was enabled. `Time` is set from outside and decides where the head is; the arc
 * itself is worked out anew from the node's present pose.
 */
#include "game/streams/water_path.h"

#include "engine/scene/node.h"
#include "game/geometry/vector_utility.h"

namespace eggshelf {

void WaterPath::Enabled() {
  const auto found = node()->GetAllInChildren<IWaterRender>();
  renderers_.assign(found.begin(), found.end());
}

Vec3 WaterPath::LocalTarget() const { return node()->InverseTransformPoint(Target); }

float WaterPath::LineLenght() const { return glm::length(LocalTarget()); }

bool WaterPath::IsAllCreateted() const {
  constexpr float kClearOfNozzle = 0.1f;
  return !particles_.empty() && particles_.back().time > kClearOfNozzle;
}

Vec3 WaterPath::GetYPoint() const {
  // World up in the node's space, so the arc rises upwards however the node is turned.
  const Vec3 up = node()->InverseTransformPoint(node()->position() + kUp);
  return LocalTarget() / 2.f + up * height * InverseLerp(0, heightFactorDisctance, LineLenght());
}

Vec3 WaterPath::GetPointByTime(float t) const {
  return VectorUtility::BaseBezier(kZero, GetYPoint(), LocalTarget(), t);
}

Vec3 WaterPath::GetPointByDistance(float distance) const {
  return GetPointByTime(InverseLerp(0, currentBezierDistance, distance));
}

float WaterPath::GetLenght() const {
  float length = 0;
  for (int step = 1; step * density < 1; ++step)
    length += glm::distance(GetPointByTime((step - 1) * density), GetPointByTime(step * density));
  return length;
}

WaterParticle WaterPath::CreateParticle(float t) const {
  const Vec3 point = GetPointByTime(t);
  return {t, point, node()->TransformPoint(point)};
}

void WaterPath::PopulateParticles() {
  particles_.clear();
  if (!Approximately(Time, 0) && LineLenght() > 0) {
    const float span = density / LineLenght();
    // With a `density` of 0.2 and a line of 2, `span` is 0.1 and the head ends at 1.1. Ten
    // particles are 0.01 apart, so at `Time` 1 even the tail, at 1.01, is past the target.
    const float head = Time * (1 + span);
    for (int i = 0; i < count; ++i) {
      const float t = head - span * i / count;
      if (t > 0 && t <= 1) particles_.push_back(CreateParticle(t));
    }
  }
  if (!particles_.empty()) particles_.back().size = 0;
  // An empty train is handed over too, so that a renderer can clear what it showed before.
  for (IWaterRender* renderer : renderers_) {
    if (renderer) renderer->PopulateMesh(particles_);
  }
}

}  // namespace eggshelf
