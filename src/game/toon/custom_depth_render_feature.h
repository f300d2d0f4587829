#pragma once

#include "engine/render/render_feature.h"

namespace eggshelf {

/// Gives shaders the depth of some layers' opaque things as "_CustomCameraDepthTexture".
class CustomDepthRenderFeature : public RenderFeature {
 public:
  LayerMask depthMask = kAllLayers;

  /// Makes the pass from `depthMask`.
  void Create();
  void AddRenderPasses(std::vector<DepthPass>& passes, const RenderingData& data) override;
  void Dispose();
  void Snapshot() { isActive = true; }

 private:
  static constexpr const char* kTextureName = "_CustomCameraDepthTexture";

  DepthPass m_DepthPrepass;
  TexturePtr m_DepthTexture;
};

}  // namespace eggshelf
