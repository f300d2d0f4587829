#pragma once

#include "engine/render/mesh.h"

namespace eggshelf {

/// Refills a mesh, in place, with a tube of rings. Its u runs around a ring, and its v is the
/// negative distance along the tube.
class TubeBuilder {
 public:
  TubeBuilder(Mesh& mesh, size_t pointsPerRing);

  /// `offsetOf(j)` is the way from the centre to the ring's point j.
  template <class OffsetOf>
  void AddRing(Vec3 center, float distance, OffsetOf offsetOf) {
    for (uint32_t j = 0; j < pointsPerRing_; ++j) AddPoint(center, offsetOf(j), j, distance);
  }
  /// Joins the rings.
  void Finish();

 private:
  void AddPoint(Vec3 center, Vec3 offset, uint32_t j, float distance);

  Mesh& mesh_;
  uint32_t pointsPerRing_ = 0;
};

}  // namespace eggshelf
