#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// Scatters the cubes of a voxel capsule over the floor around the world's origin.
class VoxelCapsuleExplosionAnimator : public Component {
 public:
  // Each tile draws its own value between x and y.
  Vec2 radius{1, 2};
  Vec2 rotationSpeed{180, 360};  ///< Degrees a second.
  Vec2 jumpHeight{1, 2};
  Vec2 delay{0, 0.1f};
  Vec2 duration{0.5f, 0.8f};
  float scaleDownDuration = 0.3f;
  float scaleDownDelay = 0.45f;
  /// The middle of the explosion, and its up axis.
  Ref<Node> domain;
  /// The tiles' parent from then on.
  Ref<Node> templateDomain;
  std::vector<Ref<Node>> tiles;
  std::vector<Ref<Node>> trails;

  /// An event of the capsule's opening calls it.
  void Animate();
};

}  // namespace eggshelf
