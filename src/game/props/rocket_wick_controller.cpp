/*
 * Shows a fuse up to its fill amount and moves a spark along it. The mesh's vertices are thinned
 * once into `points_`, which also shape the spline. Each change of the fill places the spark on
 * that spline and sets a target rotation, and `Update` turns the spark towards it frame by frame.
 */
#include "game/props/rocket_wick_controller.h"

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/geometry/nlerp.h"

namespace eggshelf {
namespace {

constexpr float kPathTolerance = 0.0025f;
constexpr float kTurnRate = 25;

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 direction = Normalized(to - from);
  // The clamp measures a point past either end to that end: on a segment from x = 0 to x = 10, a
  // point at x = 12 is 2 away.
  const float along = std::clamp(glm::dot(point - from, direction), 0.f, glm::distance(from, to));
  return glm::distance(point, from + direction * along);
}

/// Adds the points of `line` that matter, apart from its first, by splitting it at the one that
/// strays furthest.
void AddThinned(std::span<const Vec3> line, std::vector<Vec3>& kept) {
  size_t furthest = 0;
  float stray = kPathTolerance;
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    const float distance = DistanceToSegment(line[i], line.front(), line.back());
    if (distance <= stray) continue;
    furthest = i;
    stray = distance;
  }
  // The loop starts at 1, so 0 can only mean that no point strayed beyond the tolerance, and the
  // line's end is enough.
  if (furthest == 0) return kept.push_back(line.back());
  // Both halves contain the split point. The first adds it as its last, and the second leaves out
  // its first, so it is kept once.
  AddThinned(line.first(furthest + 1), kept);
  AddThinned(line.subspan(furthest), kept);
}

}  // namespace

std::vector<Vec3> RocketWickController::GeneratePath(const Mesh& mesh) {
  std::vector<Vec3> path = {mesh.positions.at(0)};
  AddThinned(mesh.positions, path);
  return path;
}

void RocketWickController::Created() {
  points_ = GeneratePath(*mesh);
  path_ = Spline(points_, {});
  // Must be read before the first `UpdateFillAmount`, which already turns the spark.
  if (wickParticle) particleBaseRotation_ = wickParticle->node()->localRotation();
  UpdateFillAmount(false);
}

void RocketWickController::SetFillAmount(float value) {
  prevAmount_ = std::exchange(fillAmount, value);
  UpdateFillAmount(true);
}

void RocketWickController::UpdateFillAmount(bool interpolate) {
  wickMaterial->SetFloat("_UVFillAmount", fillAmount);
  if (!wickParticle) return;
  // Going from 0.4 to 0.6 stops the spark, and going back to 0.5 lights it again. So does reaching
  // exactly 1.
  if (fillAmount > prevAmount_ && fillAmount != 1) {
    wickParticle->Stop();
  } else if (!wickParticle->IsEmitting()) {
    wickParticle->Play();
  }
  Node* spark = wickParticle->node();
  // A fill of 0.5 puts the spark at 0.6 of the length; from 0.9 on it stays at the tip.
  const float distance = Clamp01(fillAmount + kSparkLead) * path_.Length();
  spark->SetPosition(node()->TransformPoint(path_.PointAt(distance)));
  targetRotationAngle_ = SparkRotation();
  if (!interpolate) spark->SetLocalRotation(targetRotationAngle_);
}

Quat RocketWickController::SparkRotation() const {
  // With 11 points, a fill of 0.55 gives index 5, and the spark follows the line from point 4 to
  // point 5. Index 0 has no point before it and keeps the base rotation.
  const auto index = static_cast<size_t>(Clamp01(fillAmount) * (points_.size() - 1));
  if (index == 0) return particleBaseRotation_;
  return LookRotation(Normalized(points_[index] - points_[index - 1]), kForward) * Euler(90, 0, 0);
}

void RocketWickController::Update() {
  if (!wickParticle) return;
  Node* spark = wickParticle->node();
  spark->SetLocalRotation(
      Nlerp(spark->localRotation(), targetRotationAngle_, kTurnRate * Time::Delta()));
}

void RocketWickController::DrawGuides(Guides& guides) const {
  std::vector<Vec3> line;
  for (const Vec3& point : points_) line.push_back(node()->TransformPoint(point));
  guides.Line(std::move(line), Guides::kRed);
}

}  // namespace eggshelf
