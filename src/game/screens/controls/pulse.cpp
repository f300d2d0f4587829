#include "game/screens/controls/pulse.h"

namespace eggshelf {
namespace {

constexpr float kSwingSeconds = 0.6f;
constexpr Vec3 kPunch{0.4f};

}  // namespace

void Pulse::Enabled() {
  tweener_.Complete();
  wobble_.Stop();
  wobble_ = StartSequence(PulseAnimaiton());
}

Sequence Pulse::PulseAnimaiton() {
  co_await RealSeconds(0.5f);
  while (true) {
    Swing(-20);
    co_await tweener_;
    Swing(0);
    co_await RealSeconds(1.5f);
  }
}

void Pulse::Swing(float degrees) {
  // A punch that began on top of another would leave the node swollen.
  tweener_.Complete();
  tweener_ = tween::PunchScale(node(), kPunch, kSwingSeconds, 0, 1);
  tween::LocalRotate(node(), Vec3{0, 0, degrees}, kSwingSeconds);
}

}  // namespace eggshelf
