/*
 * Answers ray casts, sphere casts and overlap tests for one collider. `Refresh` brings the pose,
 * scale and world bounds up to date and must come before any query, since the queries read only
 * that stored state. They first try the cheap bounds, and build Bullet shapes on demand, which
 * last until the form or scale changes. Boxes and spheres have exact ray formulas of their own;
 * the other kinds and the remaining tests go through Bullet.
 */
#include "engine/physics/collider_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/mesh_shapes.h"
#include "engine/scene/scene.h"

namespace eggshelf {
namespace {

constexpr float kSmallestScale = 1e-4f;
constexpr float kScaleTolerance = 1e-3f;  // Turning a parent makes the world scale quiver.
constexpr float kHullMargin = 0.004f;
constexpr float kSlack = 0.02f;  // Keeps a cast's start and end clear of a flat shape.

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }
float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }

/// The stretch of a ray that lies in a box.
struct Span {
  float enter = 0;
  float leave = 0;
  int enterAxis = -1;  // None if the ray starts inside.
};

// Cuts the ray down axis by axis to the part between both faces. From x = -3 along +x, a box from
// -1 to 1 gives enter 2, leave 4 and axis 0. Nothing is returned on a miss.
std::optional<Span> Clip(const Ray& ray, float maxDistance, Vec3 min, Vec3 max) {
  Span span{0, maxDistance};
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], speed = ray.direction[axis];
    // A ray parallel to these faces never crosses them, so it is either between them all along or
    // misses; dividing would give infinity or NaN.
    if (speed == 0) {
      if (origin < min[axis] || origin > max[axis]) return {};
      continue;
    }
    const float a = (min[axis] - origin) / speed, b = (max[axis] - origin) / speed;
    // `enter` begins at 0 and only a greater value replaces it, so a ray that starts inside or on
    // a face it enters by keeps axis -1.
    if (std::min(a, b) > span.enter) span = {std::min(a, b), span.leave, axis};
    span.leave = std::min(span.leave, std::max(a, b));
    if (span.enter > span.leave) return {};
  }
  return span;
}

/// An empty Bullet world, for its knowledge of how any two shapes touch.
struct PairTester {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Only one pair is tested at a time, so small pools do.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
  }
};

struct FirstTouch : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports shapes that are merely close, with a positive distance; those do not
    // count as touching.
    if (!point && contact.getDistance() <= 0)
      point = FromBullet((contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) / 2);
    return 0;
  }

  std::optional<Vec3> point;
};

struct PlacedShape : btCollisionObject {
  PlacedShape(btCollisionShape& shape, const Pose& pose) {
    setCollisionShape(&shape);
    setWorldTransform(ToBullet(pose));
  }
};

/// Keeps the shared triangles alive for as long as the simulation holds this view of them.
struct ScaledTriangles : btScaledBvhTriangleMeshShape {
  // The base is initialised before `kept`, so `mesh` is still set when it is dereferenced and is
  // moved from only afterwards.
  ScaledTriangles(std::shared_ptr<MeshShapes> mesh, Vec3 scale)
      : btScaledBvhTriangleMeshShape(&mesh->Triangles(), ToBullet(scale)), kept(std::move(mesh)) {}

  std::shared_ptr<MeshShapes> kept;
};

}  // namespace

void ColliderShape::Refresh() {
  const Collider::Form form = collider_.form();
  const Node& node = *collider_.node();
  // Without a mesh in the form, nothing has changed only if none was held before.
  const bool sameMesh = form.mesh ? mesh_ && mesh_->IsFor(form.mesh->get()) : !mesh_;
  const bool sameForm =
      sameMesh && form.kind == kind_ && form.box.min == box_.min && form.box.max == box_.max;
  if (sameForm && node.poseRevision() == poseRevision_) return;

  if (!sameMesh) mesh_ = form.mesh ? MeshShapes::Of(*form.mesh) : nullptr;
  kind_ = form.kind;
  box_ = form.box;
  poseRevision_ = node.poseRevision();
  const Vec3 scale = node.scale();
  // `scale_` is stored only when the shapes are dropped, so it is the scale they are built with.
  // Slow drift is measured against it and cannot creep past the tolerance unnoticed. At scale 1 on
  // each axis the tolerance is about 0.0017.
  if (!sameForm || glm::distance(scale, scale_) > kScaleTolerance * glm::length(scale)) {
    scale_ = scale;
    convex_ = triangles_ = nullptr;
  }
  // Mesh points are relative to the node, so a mesh stands at the node's origin. The other shapes
  // are built around their own middle and stand at the centre of the box.
  pose_ = {IsMesh() ? node.position() : node.TransformPoint(box_.Center()), node.rotation()};

  // A scale near zero on any one axis leaves the bounds empty, which `HasVolume` reports as no
  // volume.
  if (box_.IsEmpty() || Smallest(glm::abs(scale_)) < kSmallestScale) {
    bounds_ = {};
  } else if (IsMesh()) {
    bounds_ = box_.Transformed(node.matrix());
  } else {
    // Turning a sphere's box would only make it larger, by up to 1.4 times at 45 degrees about one
    // axis.
    const Quat turn = kind_ == Kind::Sphere ? kNoRotation : pose_.rotation;
    bounds_ = Bounds{-Extents(), Extents()}.Transformed(Compose(pose_.position, turn, kOne));
  }
}

Vec3 ColliderShape::Extents() const {
  // The scale may be negative on a mirrored node, but half sizes may not.
  const Vec3 extents = box_.Extents() * glm::abs(scale_);
  if (kind_ == Kind::Sphere) return Vec3(Largest(extents));
  if (kind_ != Kind::Capsule) return extents;
  const float radius = std::max(extents.x, extents.z);
  // A capsule cannot be shorter than it is wide; one that is set so becomes a sphere.
  return {radius, std::max(extents.y, radius), radius};
}

const ColliderShape::BulletShape& ColliderShape::Exact() {
  if (kind_ != Kind::Triangles) return Convex();
  if (!triangles_) triangles_.reset(new ScaledTriangles(mesh_, scale_));
  return triangles_;
}

// For triangles this gives the hull of the same mesh.
const ColliderShape::BulletShape& ColliderShape::Convex() {
  if (convex_) return convex_;
  const Vec3 extents = Extents();
  if (kind_ == Kind::Box) {
    convex_.reset(new btBoxShape(ToBullet(extents)));
  } else if (kind_ == Kind::Sphere) {
    convex_.reset(new btSphereShape(extents.x));
  } else if (kind_ == Kind::Capsule) {
    // Bullet wants the distance between the centres of the round ends: radius 0.5 and height 2
    // give extents of 0.5 and 1, hence 2 * (1 - 0.5) = 1.
    convex_.reset(new btCapsuleShape(extents.x, 2 * (extents.y - extents.x)));
  } else {
    auto* hull = new btConvexHullShape();
    convex_.reset(hull);
    // `false` puts off working out the local box, which is done once after the last point. The
    // margin is set before that because the box includes it.
    for (Vec3 point : mesh_->HullPoints()) hull->addPoint(ToBullet(point * scale_), false);
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
  }
  return convex_;
}

std::optional<RaycastHit> ColliderShape::Raycast(const Ray& ray, float maxDistance) {
  const auto span = Clip(ray, maxDistance, bounds_.min - kSlack, bounds_.max + kSlack);
  if (!span) return {};
  // Things are dragged along these two, where an iterated answer would show as a tremble.
  if (kind_ == Kind::Box) return RaycastBox(ray, maxDistance);
  if (kind_ == Kind::Sphere) return RaycastSphere(ray, maxDistance);

  // Bullet gets only the stretch near the shape, which keeps its numbers small and precise on a
  // long ray.
  const btTransform from = ToBullet(Pose{ray.At(span->enter)});
  const btTransform to = ToBullet(Pose{ray.At(span->leave)});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  // An odd number of negative scales turns the triangles' winding over, so the filter would drop
  // their front faces.
  const bool isMirrored = scale_.x * scale_.y * scale_.z < 0;
  if (!isMirrored) result.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  PlacedShape object(*Exact(), pose_);
  btCollisionWorld::rayTestSingle(from, to, &object, Exact().get(), object.getWorldTransform(),
                                  result);
  // A hit at the very start of the stretch is not reported, just as a box reports none when the
  // ray starts inside.
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
  // The fraction is of the clipped stretch, not of the whole ray: from 2 to 6, a fraction of 0.25
  // means distance 3.
  const float distance = Lerp(span->enter, span->leave, result.m_closestHitFraction);
  return RaycastHit{&collider_, ray.At(distance), Normalized(FromBullet(result.m_hitNormalWorld)),
                    distance};
}

std::optional<RaycastHit> ColliderShape::RaycastBox(const Ray& ray, float maxDistance) const {
  // In the box's own frame its faces line up with the axes. Turning keeps lengths, so the distance
  // found there holds on the original ray.
  const Quat unturn = glm::conjugate(pose_.rotation);
  const Ray local{unturn * (ray.origin - pose_.position), unturn * ray.direction};
  const auto span = Clip(local, maxDistance, -Extents(), Extents());
  if (!span || span->enterAxis < 0) return {};
  Vec3 normal = kZero;
  // The face that was entered looks against the ray: moving along +x meets the -x face.
  normal[span->enterAxis] = -glm::sign(local.direction[span->enterAxis]);
  return RaycastHit{&collider_, ray.At(span->enter), pose_.rotation * normal, span->enter};
}

std::optional<RaycastHit> ColliderShape::RaycastSphere(const Ray& ray, float maxDistance) const {
  const float radius = Extents().x;
  // How far along the ray the centre is nearest; this needs a direction of length 1.
  const float closest = glm::dot(pose_.position - ray.origin, ray.direction);
  const float miss = glm::distance(ray.At(closest), pose_.position);
  if (miss > radius) return {};
  // Pythagoras gives the way back from there to the surface: closest 10, radius 5 and miss 3 give
  // 10 - 4 = 6.
  const float distance = closest - std::sqrt(radius * radius - miss * miss);
  // Negative if the ray starts inside the sphere or has already passed it.
  if (distance < 0 || distance > maxDistance) return {};
  const Vec3 point = ray.At(distance);
  return RaycastHit{&collider_, point, Normalized(point - pose_.position), distance};
}

std::optional<RaycastHit> ColliderShape::SphereCast(const Ray& ray, float radius,
                                                    float maxDistance) {
  // Growing the bounds by the radius lets the path of the sphere's centre be clipped like a plain
  // ray.
  const float reach = radius + kSlack;
  const auto span = Clip(ray, maxDistance, bounds_.min - reach, bounds_.max + reach);
  if (!span) return {};
  // An overlap at the start is answered separately, at distance 0 and with a normal straight
  // against the cast.
  if (const auto point = TouchSphere(ray.origin, radius))
    return RaycastHit{&collider_, *point, -ray.direction, 0};

  const btTransform from = ToBullet(Pose{ray.At(span->enter)});
  const btTransform to = ToBullet(Pose{ray.At(span->leave)});
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  const btSphereShape sphere(radius);
  PlacedShape object(*Exact(), pose_);
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, Exact().get(),
                                      object.getWorldTransform(), result, 0);
  if (!result.hasHit()) return {};
  return RaycastHit{&collider_, FromBullet(result.m_hitPointWorld),
                    Normalized(FromBullet(result.m_hitNormalWorld)),
                    Lerp(span->enter, span->leave, result.m_closestHitFraction)};
}

std::optional<Vec3> ColliderShape::TouchSphere(Vec3 center, float radius) {
  // Clamping gives the point of the bounds nearest to the centre; if even that is out of reach,
  // Bullet is not asked.
  if (glm::distance(glm::clamp(center, bounds_.min, bounds_.max), center) > radius) return {};
  btSphereShape sphere(radius);
  return Touch(sphere, {center});
}

bool ColliderShape::Touches(ColliderShape& other) {
  if (!HasVolume() || !other.HasVolume() || !bounds_.Intersects(other.bounds_)) return false;
  // Two sets of triangles cannot be tested against each other.
  const BulletShape& shape = kind_ == Kind::Triangles ? other.Convex() : other.Exact();
  // `Touch` uses the exact form of this shape, so it is the other one that gives way to its hull.
  return Touch(*shape, other.pose_).has_value();
}

std::optional<Vec3> ColliderShape::Touch(btCollisionShape& other, const Pose& otherPose) {
  PlacedShape mine(*Exact(), pose_), theirs(other, otherPose);
  FirstTouch touch;
  Service<PairTester>().world.contactPairTest(&mine, &theirs, touch);
  return touch.point;
}

}  // namespace eggshelf
