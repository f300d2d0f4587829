/*
 * Translates SDL events into presses, moves and releases of the world's Pointers and into text and
 * keys for its Keyboard. Mouse and finger positions first pass through the same mapping from
 * window to game screen, which allows for the bars beside the picture and turns y upwards. Events
 * of other kinds are ignored.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/input/keyboard.h"
#include "engine/input/pointers.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};

/// From the window's top left corner, back through the bars, to the game's screen.
Vec2 ToScreen(Vec2 point, Vec2 windowSize) {
  // The tighter direction sets the scale. A window of 1000 x 960 gives 0.5, so the picture is 540
  // wide between bars of 230: x = 230 maps to (230 - 500) / 0.5 + 540 = 0.
  const float scale = std::min(windowSize.x / kScreenSize.x, windowSize.y / kScreenSize.y);
  const Vec2 fromCentre = (point - windowSize / 2.f) / scale;
  return kScreenSize / 2.f + Vec2(fromCentre.x, -fromCentre.y);
}

void QueuePointer(const SDL_Event& event, int id, Vec2 screen) {
  Pointers& pointers = Service<Pointers>();
  // A drag that runs off the picture slides along its edge; a press on the bars is no press.
  const Vec2 inside = glm::clamp(screen, Vec2(0), kScreenSize);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
    // Clamping leaves a point unchanged only if it was on the picture.
    if (inside == screen) pointers.Press(screen, id);
    return;
  }
  // A release moves the pointer first, so that it ends where the finger or button was lifted.
  pointers.Move(inside, id);
  if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) pointers.Release(id);
}

int PointerOfFinger(SDL_FingerID finger) {
  // The low 24 bits fit an int, and starting one past the mouse keeps fingers off its id.
  return Pointers::kMouse + 1 + static_cast<int>(finger & 0xffffff);
}

}  // namespace

void QueueWindowInput(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return QueuePointer(event, Pointers::kMouse,
                          ToScreen({event.button.x, event.button.y}, windowSize));
    case SDL_MOUSEMOTION:
      return QueuePointer(event, Pointers::kMouse,
                          ToScreen({event.motion.x, event.motion.y}, windowSize));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL gives touches as fractions of the window, so they are scaled to window units first.
      return QueuePointer(
          event, PointerOfFinger(event.tfinger.fingerId),
          ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * windowSize, windowSize));
    case SDL_WINDOWEVENT:
      // The release may go to another window, which would leave a pointer held down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Service<Pointers>().CancelAll();
      return;
    case SDL_TEXTINPUT:
      return Service<Keyboard>().Type(event.text.text);
    case SDL_KEYDOWN:
      // A held key sends further key-down events, and these count as presses too.
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.sym) Service<Keyboard>().Press(key);
      }
      return;
  }
}

}  // namespace eggshelf
