/*
 * Runs two endless gesture loops side by side, each with a pointer id of its own, counted up from
 * kMouse. A loop rests, presses at a random point, stays there or drags to a second one, then
 * releases before it rests again.
 */
#include "playtest/monkey.h"

#include "engine/input/pointers.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr int kFingers = 2;
constexpr float kLongestRest = 6;        // seconds
constexpr float kLongestGesture = 0.8f;  // seconds

}  // namespace

void Monkey::Started() {
  for (int finger = 1; finger <= kFingers; ++finger)
    StartSequence(Meddling(Pointers::kMouse + finger));
}

Vec2 Monkey::Anywhere() { return Vec2{random.Value(), random.Value()} * kScreenSize; }

Sequence Monkey::Meddling(int pointerId) {
  Pointers& pointers = Service<Pointers>();
  while (true) {
    // Mostly short rests, so that taps also come in flurries.
    co_await Seconds(kLongestRest * std::pow(random.Value(), 2.f));
    const Vec2 from = Anywhere();
    const Vec2 to = random.Value() < 0.5f ? from : Anywhere();
    const float seconds = kLongestGesture * std::pow(random.Value(), 3.f);
    pointers.Press(from, pointerId);
    // No frame passes if the gesture is shorter than one delta, so press and release then fall
    // together as a tap.
    for (float time = Time::Delta(); time < seconds; time += Time::Delta()) {
      co_await NextFrame();
      pointers.Move(Lerp(from, to, time / seconds), pointerId);
    }
    pointers.Release(pointerId);
  }
}

}  // namespace eggshelf
