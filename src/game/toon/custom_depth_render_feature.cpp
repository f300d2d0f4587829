/*
 * Adds a copy of the prepared depth pass to the list and points it at a texture of the current
 * size. The mask is copied in `Create`, so a later change to `depthMask` needs another call.
 */
#include "game/toon/custom_depth_render_feature.h"

#include "engine/render/shader_properties.h"
#include "engine/scene/world.h"

namespace eggshelf {

void CustomDepthRenderFeature::Create() { m_DepthPrepass.mask = depthMask; }

void CustomDepthRenderFeature::AddRenderPasses(std::vector<DepthPass>& passes,
                                               const RenderingData& data) {
  // The texture is kept while the size stays the same and replaced when either side differs.
  if (!m_DepthTexture || m_DepthTexture->width != data.width ||
      m_DepthTexture->height != data.height) {
    m_DepthTexture = std::make_shared<Texture>(
        Texture{.width = data.width, .height = data.height, .pixels = {}, .holdsDepth = true});
  }
  DepthPass& pass = passes.emplace_back(m_DepthPrepass);
  pass.target = m_DepthTexture;
  pass.textureName = kTextureName;
}

void CustomDepthRenderFeature::Dispose() {
  m_DepthTexture = nullptr;
  // Clearing the global as well stops it from still naming the texture given up here.
  Service<ShaderGlobals>().SetTexture(kTextureName, nullptr);
}

}  // namespace eggshelf
