/*
 * Makes an OpenGL ES 3 context current on Mesa's surfaceless platform; as no surface stands behind
 * the default framebuffer, drawing has to go into framebuffer objects.
 */
#include "engine/render/gl/offscreen_context.h"

#define EGL_NO_X11
#include <epoxy/egl.h>

#include "engine/core/error.h"
#include "engine/render/gl/software_threads.h"

namespace eggshelf {

OffscreenContext::OffscreenContext() {
  LeaveCoresToTheGame();
  if (!epoxy_has_egl() ||
      !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    throw Error("drawing without a display needs Mesa's EGL (libegl-mesa0 and libgl1-mesa-dri)");
  }
  display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  }
  // A display that fails to initialize leaves the context null, so its failure ends up here too.
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw Error("OpenGL ES 3 is not available (EGL error {:#x})", eglGetError());
  }
}

OffscreenContext::~OffscreenContext() {
  // A context that is still current would outlive its destruction, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace eggshelf
