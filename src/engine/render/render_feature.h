#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/layer.h"

namespace eggshelf {

/// Draws the depth of a camera's opaque things into a texture, before anything else of that
/// camera, and offers it to every shader under a name.
struct DepthPass {
  LayerMask mask = kAllLayers;
  TexturePtr target{};
  std::string textureName{};
};

/// The picture that a camera is about to draw into.
struct RenderingData {
  int width = 0;
  int height = 0;
};

/// An addition to the way that every camera draws; `Graphics::features` holds them.
class RenderFeature {
 public:
  virtual ~RenderFeature() = default;
  virtual void AddRenderPasses(std::vector<DepthPass>& passes, const RenderingData& data) = 0;

  bool isActive = true;
};

}  // namespace eggshelf
