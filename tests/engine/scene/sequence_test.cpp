/*
 * Runs coroutines as sequences on a component and checks when they go on, and what ends them.
 * Small coroutines wait and write lines to a story, some with the frame number, so that order and
 * timing can be compared exactly. Sequences nest by awaiting one another, and the tests stop them
 * by handle, by destroying or switching off their owner, by an exception and by a reload.
 */
#include "engine/core/error.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;

class SequenceTest : public WorldTest {
 protected:
  // The parameters are taken by value because a coroutine keeps its own copies across waits; a
  // reference to a temporary would dangle after the first one.
  Sequence Waiting(Wait wait, std::string line) {
    co_await wait;
    story.push_back(fmt::format("{}@{}", line, Time::Frame()));
  }

  Sequence Script() {
    story.push_back("begun");
    co_await Waiting(EndOfFrame(), "end");
    co_await Waiting(NextFrame(), "frame");
    co_await Waiting(Seconds(0.5f), "seconds");
    co_await Until([&] { return isOpen; });
    co_await tween::Move(actor->node(), kUp, 0.5f);
    story.push_back("moved");
    co_await actor->StartSequence(Waiting(NextFrame(), "other"));
    story.push_back("done");
  }

  // The first wait lets StartSequence return before the action runs, so an action may use the
  // handle it returned. "ran on" shows that a stop does not cut off the code under way, and
  // "resumed" would show that it failed to take hold at the next wait.
  Sequence Doing(Action action, std::shared_ptr<int> /*held*/ = {}) {
    co_await NextFrame();
    action();
    story.push_back("ran on");
    co_await NextFrame();
    story.push_back("resumed");
  }

  // Adds an outer level, which must end along with the inner one. The shared pointer is held by
  // both coroutines, so its use count tells whether their variables are gone.
  Sequence Around(Action action, std::shared_ptr<int> held) {
    co_await Doing(action, held);
    story.push_back("outer resumed");
  }

  struct Actor : Component {};
  Ref<Actor> actor = CreateNode("actor")->Add<Actor>();
  std::vector<std::string> story;
  bool isOpen = false;
};

TEST_F(SequenceTest, RunsAtOnceAndThenWaitByWait) {
  const SequenceHandle script = actor->StartSequence(Script());
  EXPECT_THAT(story, ElementsAre("begun"));
  RunFrames(40);
  // A frame lasts a sixtieth of a second here: half a second from frame 2 is 30 frames, hence 32.
  EXPECT_THAT(story, ElementsAre("begun", "end@1", "frame@2", "seconds@32"));
  story.clear();
  isOpen = true;
  ASSERT_TRUE(RunUntil([&] { return script.IsDone(); }));
  // The door opens after frame 40, so Until passes in 41, the move ends in 71 and the other
  // sequence in 72.
  EXPECT_THAT(story, ElementsAre("moved", "other@72", "done"));
  EXPECT_EQ(actor->node()->position(), kUp);
}

TEST_F(SequenceTest, OnlyRealTimeRunsWhilePaused) {
  Time::SetScale(0);
  actor->StartSequence(Waiting(Seconds(0.1f), "game"));
  actor->StartSequence(Waiting(RealSeconds(0.1f), "real"));
  RunFor(1);
  EXPECT_THAT(story, ElementsAre("real@6"));
}

TEST_F(SequenceTest, StoppedFromInsideItRunsOnToItsNextWait) {
  SequenceHandle handle;
  const Action stops[] = {[&] { handle.Stop(); }, [&] { Destroy(actor->node()); },
                          [&] { Destroy(actor.get()); },
                          [&] {
                            // Switching the node straight back on does not bring the sequence
                            // back.
                            actor->node()->SetActive(false);
                            actor->node()->SetActive(true);
                          }};
  for (const Action& stop : stops) {
    story.clear();
    // The stops may have destroyed the last actor, so each round makes its own.
    actor = CreateNode("actor")->Add<Actor>();
    const auto held = std::make_shared<int>();
    handle = actor->StartSequence(Around(stop, held));
    RunFrames(5);
    EXPECT_THAT(story, ElementsAre("ran on"));
    EXPECT_EQ(held.use_count(), 1) << "its variables are released";
  }
}

TEST_F(SequenceTest, AnExceptionEndsTheWholeSequenceAndNoOther) {
  actor->StartSequence(Around([] { throw Error("dropped"); }, nullptr));
  actor->StartSequence(Waiting(Seconds(0.05f), "other"));
  RunFrames(5);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::MatchesRegex("actor .*: dropped")));
  // Neither "ran on" nor "outer resumed" appears: the exception passes through both levels, is
  // logged once, and leaves the neighbour to finish at 0.05 seconds, frame 3.
  EXPECT_THAT(story, ElementsAre("other@3"));
}

TEST_F(SequenceTest, AReloadEndsEverythingButWhatIsMarked) {
  Event<> event;
  int calls = 0;
  const Ref<Node> first = Scene::Current().Load({"level", [](Node* n) { n->Add<Actor>(); }});
  actor->node()->SetParent(first);
  // The mark saves the actor even though its parent goes with the level.
  Scene::Current().KeepOnReload(actor->node());
  actor->StartSequence(Waiting(Seconds(0.1f), "kept"));
  event.Subscribe(first, [&] { ++calls; });
  // The callback belongs to the actor, which survives, so a count of zero shows that the tween
  // ended with its target.
  tween::Move(first, kUp, 0.1f).OnComplete(actor, [&] { ++calls; });
  first->Get<Actor>()->StartSequence(Doing([] { Scene::Current().Reload(); }));

  RunFor(1);
  event();
  EXPECT_FALSE(first);
  EXPECT_EQ(calls, 0);
  EXPECT_THAT(story, ElementsAre("ran on", "kept@6"));
  EXPECT_EQ(Scene::Current().roots().back()->name, "level");
  // The kept actor and the newly built level. The new level's Actor has no sequence, so it does
  // not reload again.
  EXPECT_EQ(Scene::Current().NodeCount(), 2u);
}

}  // namespace
}  // namespace eggshelf
