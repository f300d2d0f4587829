/*
 * Starts tweens on a node, lets world time run to chosen moments and checks the pose, the
 * callbacks and how many tweens are still alive. The tests go from a single move through each kind
 * of tween to completion, killing, lifetimes, failing callbacks and timelines. Count supplies the
 * callback that raises the shared counter, so a callback that comes twice or not at all shows up
 * as a wrong number.
 */
#include "engine/tween/tween.h"

#include "engine/core/error.h"
#include "engine/core/geometry.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

class TweenTest : public WorldTest {
 protected:
  Action Count() {
    return [this] { ++calls; };
  }

  Ref<Node> node = CreateNode("toy");
  Object owner;
  int calls = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
  // The start is read when the delay ends, so the move runs from x = 2, set below, and not from 0.
  // After 1 s half of it has passed, and easing out has covered three quarters: 2 + 0.75 * 2 =
  // 3.5.
  tween::Move(node, {4, 0, 0}, 1).Delay(0.5f).OnComplete(node, Count());
  node->SetPosition({2, 0, 0});
  node->SetActive(false);
  RunFor(1);
  EXPECT_THAT(node->position(), IsNear({3.5f, 0, 0}));
  RunFor(0.5f);
  EXPECT_EQ(node->position(), Vec3(4, 0, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, EachKindIsWhereItShouldBeHalfwayAndAtTheEnd) {
  // One point a unit ahead of the node shows position, rotation and scale alike. At scale 2 it
  // lies at {0, 0, 2}, and after a half turn at kBack.
  const auto tip = [&] { return node->TransformPoint(kForward); };
  const struct {
    const char* name;
    std::function<Tween()> start;
    Vec3 halfway, end;
  } kinds[] = {
      {"axis", [&] { return tween::MoveY(node, 2, 1); }, {0, 1, 1}, {0, 2, 1}},
      {"speed", [&] { return tween::MoveX(node, 6, 6).SpeedBased(); }, {3, 0, 1}, {6, 0, 1}},
      {"scale", [&] { return tween::Scale(node, 3, 1); }, {0, 0, 2}, {0, 0, 3}},
      {"jump",
       [&] {
         return tween::Jump(node, {2, 0, 0}, 5, 1, 1);
       },
       {1, 5, 1},
       {2, 0, 1}},
      {"path",
       [&] {
         // Halfway is measured along the whole path. Its legs are 1 and 3 long, so 2 units in, the
         // node is past kUp and 1 along the second leg.
         return tween::FollowPath(node, {kUp, {3, 1, 0}}, 1);
       },
       {1, 1, 1},
       {3, 1, 1}},
      {"shortest",
       [&] {
         // 270 degrees is reached backwards through -90, which puts halfway at -45, between left
         // and forward.
         return tween::Rotate(node, Vec3{0, 270, 0}, 1);
       },
       Normalized(kLeft + kForward), kLeft},
      {"full",
       [&] {
         return tween::Rotate(node, {0, 360, 0}, 1, Turn::Full);
       },
       kBack, kForward},
      {"own axes",
       [&] {
         return tween::Rotate(node, {180, 0, 0}, 1, Turn::AboutOwnAxes);
       },
       kDown, kBack},
      {"yoyo",
       [&] { return tween::MoveX(node, 1, 0.5f).Loops(2, Loop::Yoyo); },
       {1, 0, 1},
       kForward},
      {"incremental",
       [&] { return tween::MoveX(node, 1, 0.25f).Loops(4, Loop::Incremental); },
       {2, 0, 1},
       {4, 0, 1}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // A new node gives each kind the same untouched pose to start from.
    node = CreateNode("toy");
    const Tween tween = kind.start().Ease(Ease::Linear);
    RunFor(0.5f);
    EXPECT_THAT(tip(), IsNear(kind.halfway));
    RunFor(0.5f);
    EXPECT_THAT(tip(), IsNear(kind.end));
    EXPECT_TRUE(tween.IsDone());
  }
}

TEST_F(TweenTest, APunchSwingsBothWaysAndSettlesWhereItBegan) {
  tween::PunchScale(node, Vec3(0.5f), 0.5f);
  Bounds reached;
  // The extremes fall between start and end, so the scale is sampled after each frame.
  for (int i = 0; i < 30; ++i) {
    RunFrames();
    reached.Include(node->localScale());
  }
  EXPECT_NEAR(reached.max.x, 1.5f, 0.02f);
  EXPECT_LT(reached.min.x, 0.7f);
  EXPECT_EQ(node->localScale(), kOne);
}

TEST_F(TweenTest, CompleteCallsBackOnceAndKillNever) {
  const Tween completed = tween::MoveX(node, 1, 1).Delay(1).OnComplete(node, Count());
  // Completing during the delay still jumps to the end and calls back. The second call finds the
  // tween done and must not count again.
  completed.Complete();
  completed.Complete();
  tween::MoveY(node, 1, 1).OnComplete(node, Count());
  tween::KillAll(node);
  RunFor(3);
  EXPECT_EQ(node->position(), kRight);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DiesWithItsTargetAndACallbackWithItsOwner) {
  // The target is destroyed from inside the tween's own update, which must end the tween without
  // its completion callback. The delayed call below is tied to the same node and goes with it.
  tween::Move(node, kUp, 1).OnUpdate(&owner, [&] { Destroy(node); }).OnComplete(&owner, Count());
  tween::DelayedCall(node, 0.5f, Count());
  Node* phase = CreateNode("phase");
  Node* camera = CreateNode("camera");
  // Here the target lives and only the callback's owner dies: the move still reaches kUp, but
  // nothing is counted.
  tween::Move(camera, kUp, 1).OnComplete(phase, Count());
  Destroy(phase);
  RunFor(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(camera->position(), kUp);
  EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, AFailingCallbackEndsItsOwnTweenOnly) {
  // With scaled time standing still only the two RealTime tweens advance. The last delayed call
  // stays at zero, which leaves one count.
  Time::SetScale(0);
  tween::Move(node, kUp, 1).RealTime().OnUpdate(node, [] { throw Error("stuck"); });
  tween::DelayedCall(node, 0.5f, Count()).RealTime();
  tween::DelayedCall(node, 0.5f, Count());
  RunFor(1);
  // A single entry shows that the tween ended with its first throw; had it gone on, each later
  // frame would have added another.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("toy: stuck"));
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ATimelineRunsItsPartsInTurnRoundAfterRound) {
  // A round lasts 2 s: 0.5 for the first move with the shorter one joined to it, 0.5 of pause and
  // 1 for the last move. The checks at 0.75 s and 1.5 s fall in the pause, after the callback, and
  // halfway from x = 1 to x = 3.
  const Tween timeline = Timeline(node)
                             .Append(tween::MoveX(node, 1, 0.5f))
                             .Join(tween::MoveY(node, 1, 0.25f))
                             .AppendCallback(Count())
                             .AppendInterval(0.5f)
                             .Append(tween::MoveX(node, 3, 1).Ease(Ease::Linear))
                             .Loops(3);
  for (int round = 1; round <= 2; ++round) {
    RunFor(0.75f);
    EXPECT_THAT(node->position(), IsNear({1, 1, 0}));
    EXPECT_EQ(calls, round);
    RunFor(0.75f);
    EXPECT_THAT(node->position(), IsNear({2, 1, 0}));
    RunFor(0.5f);
  }
  // Two rounds have been played, so completing has to go through the third one as well, callback
  // included, to arrive at three calls.
  timeline.Complete();
  EXPECT_EQ(node->position(), Vec3(3, 1, 0));
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace eggshelf
