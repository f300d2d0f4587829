#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/render_feature.h"

namespace eggshelf {

/// Draws the world's cameras, one after another, into a target.
class SceneDrawer {
 public:
  using Features = std::span<const std::shared_ptr<RenderFeature>>;

  explicit SceneDrawer(Painter& painter);

  void DrawScene(const RenderTarget& target, Features features);
  /// Draws a speck with the material, since drivers compile at the first draw.
  void WarmUp(const RenderTarget& target, const Material& material, bool receivesShadows);
  /// The same for the variants that the shader lists, or else for its default.
  void WarmUp(const RenderTarget& target, const Shader& shader);
  /// Keeps a still picture of the target's size and copies it both ways.
  void WarmUpKeeping(const RenderTarget& target);

 private:
  void SetFrameValues(const RenderTarget& target);
  void DrawCamera(const Camera& camera, const RenderTarget& target, Features features,
                  bool keepsStill);
  void PaintAll(std::span<const VisibleDraw> draws);
  /// The same, but solid draws that have looked the same for a few frames are painted once and
  /// kept.
  void PaintKeepingStill(const RenderTarget& target, Color clear,
                         std::span<const VisibleDraw> draws);
  void Copy(const RenderTarget& from, const RenderTarget& to);
  void LayDepth(const Draw& draw);
  void DrawDepth(const DepthPass& pass, std::span<const VisibleDraw> draws);
  void DrawSpeck(const RenderTarget& target, const Material& material, bool receivesShadows);

  Painter& painter_;
  ShadowMap shadows_;
  Material copy_{"Copy"};
  /// The clear picture with the still solid draws on it, and what they looked like.
  std::optional<RenderTarget> still_;
  std::unordered_set<uint64_t> keptLooks_;
  Color stillClear_{0};
  /// For how many frames running each look of the last frame's solid draws has been seen.
  std::unordered_map<uint64_t, int> ages_;
};

}  // namespace eggshelf
