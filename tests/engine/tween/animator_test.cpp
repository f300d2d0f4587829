/*
 * Runs small state machines over a box and its child for exact stretches of time, then reads the
 * child's pose, the current state and a counter raised by a clip event. The tests drive a state by
 * a trigger, by a float that takes the place of time, and by a bool that holds a loop.
 */
#include "engine/tween/animator.h"

#include "support/world_test.h"

namespace eggshelf {
namespace {

class AnimatorTest : public WorldTest {
 protected:
  Animator* Animate(std::vector<Animator::State> states) {
    return box->Add<Animator>([&](Animator& animator) { animator.states = states; });
  }
  Clip Lift() {
    // The keys are offsets from the pose at rest. lid rests at kRight, so three quarters through
    // the clip it stands at {1, 0.75, 0}.
    return Clip(1).Move(lid, {{0, kZero}, {1, kUp}}).Call(0.5f, box, [this] { ++calls; });
  }

  Node* box = CreateNode("box");
  Node* lid = box->AddChild("lid", kRight);
  int calls = 0;
};

TEST_F(AnimatorTest, ATriggerPlaysAStateOnceAndThenTheRestPoseReturns) {
  Animator* animator =
      Animate({{.name = "rest"},
               {.name = "hit", .clip = Lift(), .trigger = "hit", .next = "rest", .tag = "busy"}});
  animator->SetTrigger("hit");
  RunFor(0.75f);
  EXPECT_EQ(animator->CurrentState().tag, "busy");
  EXPECT_THAT(lid->position(), IsNear({1, 0.75f, 0}));
  RunFor(0.5f);
  EXPECT_THAT(lid->position(), IsNear(kRight));
  EXPECT_EQ(calls, 1);

  lid->SetPosition(kLeft);
  animator->Play("rest");
  RunFor(0.5f);
  EXPECT_EQ(lid->position(), kLeft) << "a state leaves alone what it does not key";
}

TEST_F(AnimatorTest, AFloatScrubsTransformsValuesAndActivity) {
  float glow = 0;
  Clip clip = Lift().Value(box, Curve::Linear(0, 8), [&](float value) { glow = value; });
  Animator* animator = Animate({{.clip = clip.Active(lid, 0, 0.5f), .timeParameter = "time"}});
  animator->SetFloat("time", 0.25f);
  RunFor(2);
  EXPECT_THAT(lid->position(), IsNear({1, 0.25f, 0}));
  EXPECT_FLOAT_EQ(glow, 2);
  EXPECT_TRUE(lid->IsActiveSelf());
  // Beyond the clip's end lid is outside its active span of 0 to 0.5, and the event at 0.5 counts
  // once although two frames run there.
  animator->SetFloat("time", 3);
  RunFrames(2);
  EXPECT_FALSE(lid->IsActiveSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, ABoolHoldsALoopWhoseEventComesEveryRound) {
  Animator* animator =
      Animate({{.name = "off"},
               {.name = "on", .clip = Lift(), .loops = true, .whileBool = "work", .next = "off"}});
  animator->SetBool("work", true);
  animator->speed = 2;
  // 1.4 s at speed 2 make 2.8 clip seconds: the event at 0.5 has come in three rounds, and lid is
  // 0.8 into the third.
  RunFor(1.4f);
  EXPECT_EQ(calls, 3);
  animator->speed = 0;
  RunFor(1);
  EXPECT_THAT(lid->position(), IsNear({1, 0.8f, 0}));
  animator->SetBool("work", false);
  RunFrames();
  EXPECT_EQ(animator->CurrentState().name, "off");
}

}  // namespace
}  // namespace eggshelf
