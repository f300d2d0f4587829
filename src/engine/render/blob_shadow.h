#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace eggshelf {

/// A soft round shadow under its node, for two triangles. It stays level however the node turns,
/// grows with the node's scale, and needs no floor to fall on.
class BlobShadow : public Renderer {
 public:
  Vec2 radii{1.1f, 0.9f};  // Along x and z.
  Color color = Rgb(0x6E2880, 0.52f);
  /// The world height of the ground. With it the shadow stays down there, and spreads and fades as
  /// the node rises; without it the shadow lies at the node.
  std::optional<float> groundHeight;
  float fadeHeight = 4;

  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  Material material_{"BlobShadow"};
};

}  // namespace eggshelf
