/*
 * Owns the drawing session and takes each frame from the world's cameras to a finished picture.
 * Opening makes a session and reads the driver's description; Prepared then builds the buffers
 * when a drawing first needs them and again when size or smoothing changes. Render draws into the
 * scene buffer, resolves it, and presents it only in a window. Rendering and reading pixels throw
 * while closed, whereas warming up and finishing do nothing.
 */
#include "engine/render/graphics.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/render/gl/frame_buffers.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/scene_drawer.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

// Without a GPU every pixel costs, so a taller window shows a picture of this height, stretched.
constexpr int kTallestInSoftware = 1200;

// OpenGL returns null when it cannot answer, and a string must not be built from that.
std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

GraphicsInfo ReadInfo() {
  GraphicsInfo info{GlText(GL_RENDERER), GlText(GL_VENDOR), GlText(GL_VERSION)};
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"}) {
    info.isSoftware |= info.device.find(name) != std::string::npos;
  }
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  info.api = fmt::format("{} {}.{}", epoxy_is_desktop_gl() ? "OpenGL" : "OpenGL ES", major, minor);
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kilobytes = 0;
    glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
    info.videoMemoryMegabytes = kilobytes / 1024;
  }
  return info;
}

// The largest picture of the screen's shape within a size.
glm::ivec2 Fitted(glm::ivec2 within) {
  // The smaller scale wins, so the picture fits both ways; the floor of 1 keeps a very thin window
  // from giving an empty buffer.
  const Vec2 scales = Vec2(within) / kScreenSize;
  return glm::max(glm::ivec2(glm::round(kScreenSize * std::min(scales.x, scales.y))), 1);
}

}  // namespace

// Members are destroyed from last to first, so the buffers, drawer and painter go while the
// offscreen context still exists. The drawer holds a reference to the painter and must stay below
// it.
struct Graphics::Session {
  std::unique_ptr<OffscreenContext> context;  // None in a window.
  Painter painter{};
  SceneDrawer drawer{painter};
  std::optional<FrameBuffers> buffers{};
};

Graphics::Graphics() {
  World::Current().Schedule(Stage::Drawing, [this] {
    if (session_ && drawsEveryFrame) Render();
  });
}

Graphics::~Graphics() = default;

void Graphics::OpenOffscreen(int width, int height) { Open(width, height, false); }

void Graphics::OpenInWindow(int drawableWidth, int drawableHeight) {
  Open(drawableWidth, drawableHeight, true);
  drawsEveryFrame = true;
}

void Graphics::Open(int width, int height, bool inWindow) {
  // The old session goes before the new one is made, so two never exist at once.
  Close();
  session_.reset(new Session{inWindow ? nullptr : std::make_unique<OffscreenContext>()});
  // The driver can only be asked once a context is current, hence after the session is made.
  info_ = ReadInfo();
  session_->painter.isSoftware = info_.isSoftware;
  Resize(width, height);
}

void Graphics::Close() {
  session_.reset();
  info_ = {};
}

void Graphics::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

Graphics::Session& Graphics::Prepared() {
  if (!session_) throw Error("the graphics have not been opened");
  glm::ivec2 size(width_, height_);
  if (!session_->context) {
    // A 1080 by 2400 window is fitted within 1080 by 1200 on a software renderer, and within its
    // full size on a GPU. Offscreen sizes are taken as they are.
    size = Fitted({width_, info_.isSoftware ? std::min(height_, kTallestInSoftware) : height_});
  }
  EdgeSmoothing smoothing = edgeSmoothing;
  if (smoothing == EdgeSmoothing::Automatic) {
    smoothing = info_.isSoftware ? EdgeSmoothing::Filter : EdgeSmoothing::Multisample;
  }
  // Buffers are kept from frame to frame while size and smoothing match, because making them anew
  // is costly.
  if (!session_->buffers || !session_->buffers->Matches(size, smoothing)) {
    session_->buffers.emplace(session_->painter.store, size, smoothing);
    info_.colorSpace = session_->buffers->scene().EncodesSrgb() ? "Linear" : "Gamma";
  }
  return *session_;
}

void Graphics::Render() {
  Session& session = Prepared();
  // Counting starts afresh here, and the totals are copied out at the end, so stats() tells of the
  // last complete frame.
  session.painter.stats = {};
  session.painter.store.Sweep();
  session.drawer.DrawScene(session.buffers->scene(), features);
  session.painter.store.StartThinning();
  session.buffers->Resolve();
  // The bars are worked out from the full window size, so a picture of reduced height is stretched
  // to fill the same area.
  if (!session.context) session.buffers->Present({width_, height_}, Fitted({width_, height_}));
  stats_ = session.painter.stats;
}

// While closed nothing has been compiled, so every shader counts as supported.
bool Graphics::IsSupported(const Shader& shader) const {
  return !session_ || !session_->painter.HasFailed(shader);
}

void Graphics::Finish() {
  if (session_) glFinish();
}

Picture Graphics::ReadPixels() {
  Picture picture;
  Prepared().buffers->finished().Read(picture);
  // Pixels are four bytes each with alpha last; setting it to 255 keeps blending leftovers from
  // making the picture see-through.
  for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

Picture Graphics::Capture() {
  Render();
  return ReadPixels();
}

void Graphics::WarmUp() {
  if (!session_) return;
  Session& session = Prepared();
  const RenderTarget& target = session.buffers->scene();
  for (const Shader& shader : Shader::All()) session.drawer.WarmUp(target, shader);
  session.drawer.WarmUpKeeping(target);
  for (const Renderer* renderer : Renderer::All()) {
    for (const MaterialPtr& material : renderer->sharedMaterials) {
      if (material) session.drawer.WarmUp(target, *material, renderer->receiveShadows);
    }
  }
  // Only the compiler's resources are let go: compiled programs stay, and a later compile brings
  // it back.
  glReleaseShaderCompiler();
}

void Graphics::WarmUp(const Material& material) {
  if (!session_) return;
  Session& session = Prepared();
  session.drawer.WarmUp(session.buffers->scene(), material, false);
}

}  // namespace eggshelf
