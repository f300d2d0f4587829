#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/gpu_store.h"
#include "engine/render/gl/program.h"
#include "engine/render/renderer.h"

namespace eggshelf {

/// Turns one `Draw` at a time into GL calls, into whatever target is bound.
class Painter {
 public:
  /// Clears the colour, the depth or both.
  static void Clear(std::optional<Color> color, bool depth);

  void Paint(const Draw& draw);
  struct Look {
    uint64_t sum = 0;
    size_t triangles = 0;
  };
  /// Sums up all that decides what the draw puts in the picture. None for a draw that may look
  /// different from frame to frame by itself: one whose shader reads the clock, or samples a
  /// picture that is drawn into.
  std::optional<Look> LookOf(const Draw& draw);
  /// Sums up what the draws of a view share: the camera, the light, the globals.
  uint64_t ViewLook() const;
  /// Paints only where the draw is and how deep.
  void PaintDepth(Draw draw);
  /// A software renderer places triangles on this thread and fills them on others, but only those
  /// that it has been handed. Handing them over a few thousand at a time lets both work at once.
  void HandOver();
  /// Whether a variant of the shader could not be built.
  bool HasFailed(const Shader& shader) const;

  GpuStore store;
  FrameStats stats;
  bool isSoftware = false;

  // What the draws of a pass share.
  ShaderProperties frameValues;
  Mat4 viewProjection{1};
  Mat4 shadowMatrix{1};
  bool hasShadows = false;
  Vec2 pictureSize{1, 1};

 private:
  Program& ProgramFor(const Draw& draw);
  void SetUniforms(Program& program, const Draw& draw);
  /// Where a uniform's value comes from: the material, else the pass, else the globals.
  const ShaderProperties::Value* ValueOf(const Draw& draw, PropertyId id) const;
  /// The texture that a sampler of the draw reads; the draw's own stands in for the main one.
  const Texture* TextureOf(const Draw& draw, PropertyId id) const;
  void SetMatrix(const Program::Uniform& uniform, const Draw& draw) const;
  /// How many of the finest mipmap levels of a texture that the draw samples it never shows.
  int LevelsUnseen(const Draw& draw, const Texture* texture, PropertyId id) const;
  float SpreadTexelsPerPixel(const Draw& draw, const Texture& texture,
                             const Shader::UvMapped& mapped) const;
  /// The pixels that a unit of the world spans across and up the screen where the draw's mesh comes
  /// nearest, at the most, wherever on the screen it is or from where it shows; zeros where it
  /// reaches the camera.
  Vec2 NearestPixelsPerUnit(const Draw& draw, bool fromWhereItShows = false) const;
  /// The share of the mesh's size that is too small to show where it is drawn.
  float UnseenShare(const Draw& draw) const;
  void SetState(const Draw& draw) const;

  std::map<std::pair<const Shader*, std::string>, Program> programs_;
  Material depth_{"Depth"};
  int trianglesHeld_ = 0;
};

}  // namespace eggshelf
