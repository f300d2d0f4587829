/*
 * Turns taps and drags into pointer input, running frames in between so that the world sees each
 * step.
 */
#include "support/touch_test.h"

#include "engine/ui/pointer_router.h"

namespace eggshelf {

bool TouchTest::CanTap(const Component* element) {
  return Service<PointerRouter>().TapPoint(element->node()).has_value();
}

void TouchTest::Tap(const Component* element) {
  const std::optional<Vec2> point = Service<PointerRouter>().TapPoint(element->node());
  ASSERT_TRUE(point) << element->Path() << " cannot be tapped";
  Tap(*point);
}

void TouchTest::Drag(Vec2 from, Vec2 to, int frames) {
  pointers().Press(from);
  RunFrames();
  // The last step lands exactly on `to`. With 0 frames, as for a tap, there is no move, just a
  // press and a release.
  for (int frame = 1; frame <= frames; ++frame) {
    pointers().Move(Lerp(from, to, static_cast<float>(frame) / frames));
    RunFrames();
  }
  pointers().Release();
  RunFrames();
}

}  // namespace eggshelf
