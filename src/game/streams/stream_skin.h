#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/streams/tube_builder.h"

namespace eggshelf {

/// What every stream looks like: a tube over a chain of particles, drawn by its own node and once
/// more by a child, "inner mesh". The materials are read when it is created.
class StreamSkin : public Component {
 public:
  MaterialPtr material;
  MaterialPtr material2;  // Of the inner mesh.
  bool castShadows = false;
  bool receiveShadows = false;

  /// In the node's space.
  const Mesh& mesh() const { return *mesh_; }
  /// Has `target` draw a mesh with this stream's shadow settings.
  void ShowOn(Node* target, MeshPtr shown, MaterialPtr shownWith) const;

 protected:
  void Created() override;

  /// Lays a ring around each particle's `localPosition`; fewer than two leave nothing to see.
  /// `pointOf(particle, j, progress)` is point j in the ring's plane, where `progress` runs from 0
  /// to 1 along the chain, and `shiftOf(particle)` moves the whole ring.
  template <class Particle, class PointOf, class ShiftOf = Vec3 (*)(const Particle&)>
  void Skin(
      const std::vector<Particle>& chain, size_t pointsPerRing, PointOf pointOf,
      ShiftOf shiftOf = [](const Particle&) { return kZero; }) {
    const auto stepTo = [&chain](size_t i) {
      return i == 0 ? 0.f : glm::distance(chain[i - 1].localPosition, chain[i].localPosition);
    };
    float length = 0;
    for (size_t i = 0; i < chain.size(); ++i) length += stepTo(i);

    TubeBuilder tube(*mesh_, pointsPerRing);
    float distance = 0;
    for (size_t i = 0; i < chain.size(); ++i) {
      const Particle& particle = chain[i];
      distance += stepTo(i);
      const float progress = InverseLerp(0, length, distance);
      const Quat turn = RingRotation(particle.localPosition, progress);
      tube.AddRing(particle.localPosition + shiftOf(particle), distance,
                   [&](size_t j) { return turn * Vec3(pointOf(particle, j, progress), 0); });
    }
    tube.Finish();
  }

 private:
  static Quat RingRotation(Vec3 localPosition, float progress);

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace eggshelf
