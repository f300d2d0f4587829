#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame_stats.h"
#include "engine/render/picture.h"
#include "engine/render/render_feature.h"

namespace eggshelf {

class Material;
struct Shader;

enum class EdgeSmoothing {
  Automatic,  // Multisample on a GPU, Filter on a software renderer
  Off,
  Filter,
  Multisample,
};

/// What the driver tells of itself. A text it does not tell is empty.
struct GraphicsInfo {
  std::string device;
  std::string vendor;
  std::string version;
  bool isSoftware = false;
  std::string api;               ///< Such as "OpenGL ES 3.2".
  int videoMemoryMegabytes = 0;  ///< 0 unless the driver tells; OpenGL ES has no way to ask.
  /// "Gamma" when the scene's picture keeps the colours as they are shown, "Linear" when it turns
  /// them into sRGB; known from the first drawing on.
  std::string colorSpace;
};

/// Draws the world's cameras. Game logic runs the same whether or not it was ever opened.
///   Graphics& graphics = Service<Graphics>();
///   graphics.OpenOffscreen(540, 960);
///   graphics.Capture().SavePng("shot.png");
class Graphics {
 public:
  Graphics();
  ~Graphics();

  /// Needs no display. Draws only when asked, unless `drawsEveryFrame` is set.
  /// Both throw an error when OpenGL ES 3 is not to be had.
  void OpenOffscreen(int width, int height);
  /// Draws every frame into the current context's window, fitted with bars; the caller swaps.
  void OpenInWindow(int drawableWidth, int drawableHeight);
  /// Call it before the window's context goes.
  void Close();
  bool isOpen() const { return session_ != nullptr; }
  void Resize(int width, int height);

  EdgeSmoothing edgeSmoothing = EdgeSmoothing::Automatic;
  bool drawsEveryFrame = false;
  std::vector<std::shared_ptr<RenderFeature>> features;

  /// Draws the world as it stands.
  void Render();
  /// Waits until all drawing is done, for measuring.
  void Finish();
  /// The picture drawn last.
  Picture ReadPixels();
  /// Render, then ReadPixels.
  Picture Capture();

  /// Compiles the usual shader variants and those of every material in the scene, so that play
  /// never waits for one. Both do nothing while closed.
  void WarmUp();
  void WarmUp(const Material& material);
  /// False once a variant of the shader has failed to compile or link on this device.
  bool IsSupported(const Shader& shader) const;

  const FrameStats& stats() const { return stats_; }
  /// Empty while closed.
  const GraphicsInfo& info() const { return info_; }

 private:
  struct Session;

  void Open(int width, int height, bool inWindow);
  /// The open session, with its targets fitted to the size and the smoothing.
  Session& Prepared();

  std::unique_ptr<Session> session_;
  int width_ = 0;
  int height_ = 0;
  FrameStats stats_;
  GraphicsInfo info_;
};

}  // namespace eggshelf
