/*
 * Turns gestures into pointer events spread over frames. `Press`, `Slide` and `Release` are the
 * steps from which the longer gestures are built. `Slide` sets out from the last point in
 * `finger_`, so a press has to come first.
 */
#include "playtest/robot.h"

#include "engine/input/pointers.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer_router.h"
#include "game/camera/eye.h"
#include "playtest/situation.h"

namespace eggshelf {
namespace {

constexpr float kTapSeconds = 0.06f;
constexpr float kBreathSeconds = 0.15f;
/// Lets a dragged thing catch up with the finger before it is let go.
constexpr float kSettleSeconds = 0.2f;

std::optional<Vec2> TapPoint(const Node* element) {
  return element ? Service<PointerRouter>().TapPoint(element) : std::nullopt;
}

// A point off the screen lands on its nearest edge.
Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(0), kScreenSize); }

}  // namespace

Vec2 Robot::ScreenPoint(Vec3 world) {
  return Vec2(Eye::Instance().MainCamera()->WorldToScreenPoint(world));
}

Sequence Robot::Press(Vec2 point) {
  finger_ = OnScreen(point);
  Service<Pointers>().Press(finger_);
  co_await NextFrame();
}

Sequence Robot::Slide(Vec2 to, float seconds) {
  const Vec2 from = finger_;
  float time = 0;
  // Moves at least once, even for zero seconds, and then without dividing by zero. With 0.1
  // seconds and frames of 0.04 the finger is at 0.4, 0.8 and then exactly 1 of the way.
  do {
    time += Time::Delta();
    finger_ = OnScreen(Lerp(from, to, time < seconds ? time / seconds : 1));
    Service<Pointers>().Move(finger_);
    co_await NextFrame();
  } while (time < seconds);
}

Sequence Robot::Release() {
  Service<Pointers>().Release();
  co_await Seconds(kBreathSeconds);
}

Sequence Robot::Tap(Vec2 point) {
  co_await Press(point);
  co_await Seconds(kTapSeconds);
  co_await Release();
}

Sequence Robot::Drag(Vec2 from, Vec2 to, float seconds) {
  co_await Press(from);
  co_await Slide(to, seconds);
  co_await Seconds(kSettleSeconds);
  co_await Release();
}

Sequence Robot::Hold(Vec2 point, float seconds) {
  const Situation before = Situation::Now();
  // Both the situation and the end are taken before the press, so a change that the press itself
  // brings about ends the hold, and the frame it takes counts towards the time.
  const double end = Time::Now() + seconds;
  co_await Press(point);
  co_await Until([&] { return Time::Now() >= end || Situation::Now() != before; });
  co_await Release();
}

Sequence Robot::TapElement(Ref<Node> element) {
  if (const std::optional<Vec2> point = TapPoint(element)) {
    co_await Tap(*point);
  } else {
    co_await Seconds(kBreathSeconds);
  }
}

bool Robot::CanTap(const Node* element) { return TapPoint(element).has_value(); }

}  // namespace eggshelf
