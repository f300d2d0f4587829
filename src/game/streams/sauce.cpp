/*
 * Grows a tube along the points where a stream lands. Begin must come first: it parents the node
 * to what was hit and adds the first point. Later hits go through PopulateSauce, which rebuilds
 * the whole mesh after a point it accepts, and End tries one more before the collider is made.
 * Points are kept in the node's space, so the stroke moves with its surface.
 */
#include "game/streams/sauce.h"

#include "engine/physics/collider.h"

namespace eggshelf {
namespace {

constexpr float kDensity = 0.1f;  // The least distance between two points.
constexpr int kCapPoints = 5;

}  // namespace

void Sauce::Begin(const SauceFlow::FlowRaycastHit& hit) {
  attachCollider_ = hit.collider;
  node()->SetParent(hit.collider->node());
  node()->SetRotation(kNoRotation);
  node()->SetLocalPosition(kZero);
  hit.flow->ShowOn(node(), mesh_, hit.flow->material);
  PopulateSauce(hit);
}

bool Sauce::CanAdd(Vec3 localPoint) const {
  return particles_.empty() ||
         glm::distance(particles_.back().localPosition, localPoint) >= kDensity;
}

void Sauce::PopulateSauce(const SauceFlow::FlowRaycastHit& hit) {
  Particle point{node()->InverseTransformPoint(hit.hitPoint),
                 hit.particle.volume * hit.flow->flowSize};
  if (!CanAdd(point.localPosition)) return;
  // The third point is the first to get a frame; the zero frames of the two before it shrink their
  // rings to their centres.
  if (particles_.size() >= 2) {
    point.tangent = Normalized(point.localPosition - particles_.back().localPosition);
    const Quat frame =
        LookRotation(point.tangent, node()->InverseTransformDirection(hit.hitNormal));
    point.normal = frame * kDown;
    point.binormal = frame * kLeft;
  }
  particles_.push_back(point);
  PopulateMesh(*hit.shapeData);
}

void Sauce::End(const SauceFlow::FlowRaycastHit& hit) {
  PopulateSauce(hit);
  // With fewer than two points PopulateMesh has returned before building, so there are no indices.
  if (mesh_->indices.empty()) return Destroy(node());
  node()->Add<MeshCollider>([this](MeshCollider& collider) { collider.mesh = mesh_; });
}

void Sauce::PopulateMesh(const SauceShapeData& shapeData) {
  const int count = particles_.size();
  if (count < 2) return;
  // With 12 points this is 6: the end curve is read at 1 for point 6 and at 0 for point 11, the
  // tip. On a short stroke the two caps overlap, and the smaller value counts.
  const int endCapFrom = std::max(count - 1 - kCapPoints, 0);
  TubeBuilder tube(*mesh_, shapeData.vertices.size());
  float distance = 0;
  for (int i = 0; i < count; ++i) {
    const Particle& point = particles_[i];
    const float cap =
        std::min(shapeData.beginCapCurve.Evaluate(InverseLerp(0, kCapPoints, i)),
                 shapeData.endCapCurve.Evaluate(1 - InverseLerp(0, kCapPoints, i - endCapFrom)));
    const float radius = cap * point.volume * shapeData.size;
    distance += glm::distance(particles_[std::max(i - 1, 0)].localPosition, point.localPosition);
    tube.AddRing(point.localPosition, distance, [&](size_t j) {
      const Vec2 outline = shapeData.vertices[j] * radius;
      return point.binormal * outline.x + point.normal * outline.y;
    });
  }
  tube.Finish();
  mesh_->RecomputeNormals();
}

}  // namespace eggshelf
