/*
 * Feeds presses, moves and releases to Pointers and checks both ways of reading them: the events,
 * written down as short texts, and the polled state of the primary pointer. Input takes effect as
 * frames run, so each test queues some, runs a frame and compares what that frame reported.
 */
#include "engine/input/pointers.h"

#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointersTest : public WorldTest {
 protected:
  PointersTest() {
    Record(pointers.OnDown, "down");
    Record(pointers.OnBeginDrag, "begin");
    Record(pointers.OnDrag, "drag");
    Record(pointers.OnUp, "up");
    Record(pointers.OnEndDrag, "end");
  }

  void Record(Event<const PointerEvent&>& event, std::string name) {
    event.Subscribe(&listener, [this, name](const PointerEvent& e) {
      seen.push_back(fmt::format("{} #{} x{} d{}{}", name, e.pointerId, e.position.x, e.delta.x,
                                 e.cancelled ? " cancelled" : ""));
    });
  }

  // Hands over the texts and leaves the list empty, so each call sees only what came since the
  // last one.
  std::vector<std::string> Frame() {
    RunFrames();
    return std::exchange(seen, {});
  }

  Object listener;
  // Must stand before primary, which is initialised from it.
  Pointers& pointers = Service<Pointers>();
  const PrimaryPointer& primary = pointers.primary();
  std::vector<std::string> seen;
};

TEST_F(PointersTest, ADragStartsPastTheThresholdAndIsReportedOnceAFrame) {
  pointers.Press({100, 0});
  EXPECT_THAT(Frame(), ElementsAre("down #0 x100 d0"));
  // Nine units stay below the drag threshold: no event, yet the polled position follows.
  pointers.Move({109, 0});
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_EQ(primary.position.x, 109);

  for (float x : {115, 120, 130}) pointers.Move({x, 0});
  // Three moves become one report, whose delta counts from the press and so includes the nine
  // units held back before.
  EXPECT_THAT(Frame(), ElementsAre("begin #0 x130 d30", "drag #0 x130 d30"));
  EXPECT_THAT(Frame(), IsEmpty());

  pointers.Move({132, 0});
  pointers.Release();
  EXPECT_THAT(Frame(), ElementsAre("drag #0 x132 d2", "up #0 x132 d0", "end #0 x132 d0"));
}

TEST_F(PointersTest, PollingSeesEveryTapHoweverQuick) {
  for (int finger : {1, 2}) {
    pointers.Press({finger, 0}, finger);
    pointers.Release(finger);
    RunFrames();
    // The tap began and ended within one frame, so its release is held over to the next; otherwise
    // polling would miss it. The second round shows that another finger can become primary once
    // the first has gone.
    EXPECT_TRUE(primary.pressed && primary.held && !primary.released);
    EXPECT_EQ(primary.position.x, finger);
    RunFrames();
    EXPECT_TRUE(!primary.pressed && !primary.held && primary.released);
  }
  RunFrames();
  EXPECT_FALSE(primary.released);
}

TEST_F(PointersTest, ASecondFingerLeavesThePrimaryAloneAndLosingFocusLiftsBoth) {
  pointers.Press({1, 0}, 1);
  pointers.Press({2, 0}, 2);
  pointers.Move({5, 0}, 2);
  RunFrames(2);
  EXPECT_EQ(primary.position.x, 1);

  seen.clear();
  pointers.CancelAll();
  // Finger 2 moved by 3, too little for a drag, so there is no "end" and the unreported movement
  // comes with the "up".
  EXPECT_THAT(Frame(), ElementsAre("up #1 x1 d0 cancelled", "up #2 x5 d3 cancelled"));
  EXPECT_TRUE(primary.released);
  EXPECT_EQ(pointers.heldCount(), 0);
}

TEST_F(PointersTest, AGestureUnderTheOverlayNeverReachesTheGame) {
  pointers.overlayCovers = [](Vec2 at) { return at.x < 50; };
  pointers.Press({10, 0});
  // Where the gesture began decides who owns it: it starts under the overlay and stays there,
  // though it is now far outside.
  pointers.Move({200, 0});
  RunFrames(2);
  EXPECT_TRUE(pointers.overlayPointer().held);
  EXPECT_FALSE(primary.held);
  pointers.Release();
  EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
}  // namespace eggshelf
