/*
 * Opens an SDL window with an OpenGL ES context and drives the world's frames in it. Construction
 * starts video, creates window and context, opens Graphics on the measured size, and installs the
 * motor and browser callbacks; destruction undoes this in an order that keeps the context alive
 * until Graphics has closed. Run alternates between handling events and running a frame, and idles
 * while the window is minimised or hidden. Sizes come in two units: drawable pixels for the
 * picture, window units for input.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/platform/window_input.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/software_threads.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr int kDefaultHeight = 960;
constexpr float kShareOfDisplay = 0.92f;  // Leaves room for the title bar.
constexpr glm::ivec2 kSmallestSize{90, 160};
constexpr int kIdleMilliseconds = 250;

// Constructing the probe is the whole test: it throws an Error when no context can be had, and is
// gone again on return.
bool HasDriver() try {
  const OffscreenContext probe;
  return true;
} catch (const Error&) {
  return false;
}

void StartVideo() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // A finger would count twice.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // GLX shows a software renderer's picture with less copying than EGL does, but without a driver
  // it ends the process with a protocol error where EGL reports a failure.
  if (!HasDriver()) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Asks the window manager to leave its compositor running while this window is open.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error("there is no display to open a window on ({})", SDL_GetError());
  }
  // Without a display SDL falls back to a driver whose windows nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named through the hint, or its environment variable, is a deliberate choice and is
  // let through, so an unseen window can still be had on request.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw Error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

// Keeps the game's proportions: a usable height of 800 gives 736, and so a window of 414 x 736. If
// the bounds can't be read, the height stays 960.
glm::ivec2 DefaultSize() {
  float height = kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    height = std::min(height, usable.h * kShareOfDisplay);
  }
  return glm::round(kScreenSize * (height / kScreenSize.y));
}

}  // namespace

// Owns the SDL handles. It is complete before the window opens, so its destructor also cleans up
// when the Window constructor throws halfway; hence the null checks. The context goes before its
// window, and SDL itself last.
struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_Haptic* motor = nullptr;

  ~Native() {
    if (motor) SDL_HapticClose(motor);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void Open(glm::ivec2 size) {
    LeaveCoresToTheGame();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    window = SDL_CreateWindow(Application::kName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    // Without a window the context stays null too, so this one check covers both failures.
    if (!context) throw Error("OpenGL ES 3.0 is needed but not available ({})", SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
  }

  // Any failure returns quietly and leaves the Haptics callback unset. The callback holds `this`,
  // so it must be cleared before Native is destroyed.
  void OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    motor = SDL_HapticOpen(0);
    if (!motor || SDL_HapticRumbleInit(motor) != 0) return;
    Service<Haptics>().motor = [this](float strength, int milliseconds) {
      SDL_HapticRumblePlay(motor, strength, milliseconds);
    };
  }

  // Takes the SDL query as an argument, so that one function serves both units. At least 1 each
  // way, because input handling divides by a scale made from this size.
  glm::ivec2 Measure(void (*query)(SDL_Window*, int*, int*)) const {
    glm::ivec2 size;
    query(window, &size.x, &size.y);
    return glm::max(size, 1);
  }

  const Application::Display& MeasureDisplay() const {
    const glm::ivec2 pixels = Measure(SDL_GL_GetDrawableSize);
    Application::Display& display = Service<Application>().display;
    // Also puts dotsPerInch back to 0, so that an earlier display's value doesn't linger if the
    // query below fails.
    display = {pixels.x, pixels.y};
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &display.dotsPerInch, nullptr, nullptr);
    return display;
  }
};

Window::Window(std::optional<glm::ivec2> size) : native_(std::make_unique<Native>()) {
  StartVideo();
  native_->Open(size ? *size : DefaultSize());
  const Application::Display& display = native_->MeasureDisplay();
  Service<Graphics>().OpenInWindow(display.width, display.height);
  native_->OpenMotor();
  // SDL hands the address to the desktop's opener as one argument, without a shell.
  Service<Application>().urlOpener = [](const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
  };
}

// This body runs before `native_` is released, so the context still exists while Graphics closes.
Window::~Window() {
  Service<Application>().urlOpener = nullptr;
  Service<Haptics>().motor = nullptr;
  Service<Graphics>().Close();
}

void Window::Run() {
  Application& application = Service<Application>();
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  for (HandleEvents(); !application.quitRequested(); HandleEvents()) {
    const Clock::time_point now = Clock::now();
    if (application.paused()) {
      // With a null event SDL leaves whatever arrives in the queue, where HandleEvents finds it
      // next. Restarting `last` afterwards keeps the pause out of the next frame's time.
      SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
      last = Clock::now();
      continue;
    }
    World::Current().RunFrame(Duration(now - std::exchange(last, now)).count());
    SDL_GL_SwapWindow(native_->window);

    // Not every display waits in the swap, and some run faster than the game wants to.
    const Duration frame(1.f / std::max(application.targetFrameRate, 1));
    // Counts on from the previous deadline, so that oversleeping doesn't add up. At 60 frames a
    // second a deadline of 100 ms is followed by 116.7; if the frame is done only at 150, the
    // deadline becomes 150 and the lost time is not caught up.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(frame), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Window::HandleEvents() {
  Application& application = Service<Application>();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // SDL turns SIGINT and SIGTERM into this event too.
    if (event.type == SDL_QUIT) application.Quit();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      const Application::Display& display = native_->MeasureDisplay();
      Service<Graphics>().Resize(display.width, display.height);
    }
    // Mouse positions arrive in window units, which differ from pixels on a high-density display.
    QueueWindowInput(event, native_->Measure(SDL_GetWindowSize));
  }
  const Uint32 flags = SDL_GetWindowFlags(native_->window);
  application.SetPaused(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

}  // namespace eggshelf
