// Private to engine/physics: Bullet's collision library, and our vectors in its terms.
#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/core/math.h"

namespace eggshelf {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace eggshelf
