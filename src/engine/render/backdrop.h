#pragma once

#include "engine/render/renderer.h"

namespace eggshelf {

/// Fills the picture behind everything with a gradient and a pool of light. Of several, the one
/// with the highest `sortingOrder` shows, and of those the newest.
class Backdrop : public Renderer {
 public:
  Color top = Rgb(0xFFB8B2);
  Color bottom = Rgb(0xFFADA8);
  Color glow = Rgb(0xFFEDCC);
  /// In viewport units.
  Vec2 glowCenter{0.5f, 0.52f};
  Vec2 glowRadii{0.95f, 0.62f};

  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  Material material_{"Backdrop"};
};

}  // namespace eggshelf
