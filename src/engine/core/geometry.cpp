/*
 * Answers ray, plane and box queries. The box methods rest on an empty box having `min` above
 * `max`: including anything in it yields just that thing, and it meets no finite box.
 */
#include "engine/core/geometry.h"

namespace eggshelf {

std::optional<Vec3> Plane::Hit(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  // A ray nearly parallel to the plane would divide by almost zero.
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  if (distance < 0) return std::nullopt;
  return ray.At(distance);
}

bool Bounds::Contains(Vec3 point) const { return Intersects({point, point}); }

// Boxes that only touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box reports zero size and centre, so it would otherwise turn into a point.
  if (IsEmpty()) return {};
  const Vec3 size = Size();
  // Each column's absolute value times that side's length adds up the new extent: size (2, 4, 0)
  // turned 90 degrees about z becomes (4, 2, 0).
  return Around(Vec3(matrix * Vec4(Center(), 1)), glm::abs(Vec3(matrix[0])) * size.x +
                                                      glm::abs(Vec3(matrix[1])) * size.y +
                                                      glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace eggshelf
