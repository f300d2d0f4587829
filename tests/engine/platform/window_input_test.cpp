/*
 * Sends SDL mouse, finger and window events through QueueWindowInput and checks where the primary
 * pointer ends up on the game's screen. The wide window leaves bars beside the picture, and the
 * vertical axis is turned over on the way.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/input/pointers.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using WindowInputTest = WorldTest;

TEST_F(WindowInputTest, MouseAndFingersAreScaledBackThroughTheBars) {
  const Vec2 window{1000, 480};  // The picture is 270 wide, from 365 to 635.
  const PrimaryPointer& primary = Service<Pointers>().primary();
  const auto send = [&](SDL_Event event) {
    QueueWindowInput(event, window);
    RunFrames();
  };

  // Five pixels inside the left bar: a press there is ignored.
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 360, .y = 20}});
  EXPECT_FALSE(primary.held);
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 375, .y = 20}});
  // One window pixel is 4 units: (375 - 365) * 4 = 40, and (480 - 20) * 4 = 1840, counted from the
  // bottom.
  EXPECT_EQ(primary.position, Vec2(40, 1840));
  send({.motion = {.type = SDL_MOUSEMOTION, .x = 900, .y = 240}});
  // A pointer already held may wander into the bar; its x is then clamped to the picture's edge.
  EXPECT_EQ(primary.position, Vec2(1080, 960));
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_TRUE(primary.released);

  send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.75f}});
  // Fingers come as fractions of the window: 0.5 is pixel 500, and (500 - 365) * 4 = 540.
  EXPECT_EQ(primary.position, Vec2(540, 480));
}

}  // namespace
}  // namespace eggshelf
