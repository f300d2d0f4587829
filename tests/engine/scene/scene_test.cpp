/*
 * Checks the life of nodes and components: when hooks run, when destruction takes effect, how
 * poses survive a new parent, and how events cope with changes during a raise. Probes write their
 * hooks as "name:hook" lines into a shared story, which the tests compare with the expected order.
 * Handles of type Ref show whether an object is still there.
 */
#include "engine/core/error.h"
#include "engine/scene/time.h"
#include "support/probe.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SceneTest : public WorldTest {
 protected:
  // A destructor's body runs before the members go, so the story still exists while the old world
  // is torn down here.
  ~SceneTest() override { RestartWorld(); }  // The probes write to the story to the last.
  // Hands over the lines and leaves the story empty, so each check sees just what happened since
  // the last one.
  std::vector<std::string> Told() { return std::exchange(story, {}); }

  std::vector<std::string> story;
};

TEST_F(SceneTest, HooksWaitForTheWholeTemplateAndForActivation) {
  Node* root = Instantiate({"root", [&](Node* node) {
                              Probe::Tell(node, story);
                              Node* hidden = node->AddChild("hidden");
                              Probe::Tell(hidden, story);
                              hidden->SetActive(false);
                              // A template built inside another waits for the outer one as well,
                              // so the story is still empty on the next line.
                              Instantiate({"inner", [&](Node* n) { Probe::Tell(n, story); }}, node);
                              EXPECT_THAT(story, IsEmpty());
                            }});
  EXPECT_THAT(Told(),
              ElementsAre("root:created", "root:enabled", "inner:created", "inner:enabled"));
  // The search through the children passes over the inactive node and finds 2 probes; the
  // scene-wide search that includes inactive ones finds all 3.
  EXPECT_EQ(root->GetAllInChildren<Probe>().size(), 2u);
  EXPECT_EQ(Scene::Current().FindAll<Probe>(Inactive::Include).size(), 3u);

  root->Find("hidden")->SetActive(true);
  EXPECT_THAT(Told(), ElementsAre("hidden:created", "hidden:enabled"));
  root->SetActive(false);
  EXPECT_THAT(Told(), ElementsAre("root:disabled", "hidden:disabled", "inner:disabled"));
  RunFrames(3);
  EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(SceneTest, AFrameRunsInOrderAndAStallIsCapped) {
  Probe* probe = Probe::Tell(CreateNode("a"), story);
  frameTime = 0.045f;
  RunFrames();
  // No step comes in the first frame. From the next one on, steps run before the update, as many
  // as the elapsed time holds.
  EXPECT_THAT(Told(), ElementsAre("a:created", "a:enabled", "a:started", "a:update", "a:late"));

  std::map<std::string, float> deltas;
  probe->OnHook.Subscribe(probe, [&](const std::string& hook) { deltas[hook] = Time::Delta(); });
  RunFrames();
  EXPECT_THAT(Told(), ElementsAre("a:step", "a:step", "a:update", "a:late"));
  // A stall of five seconds reaches the update as kLongestFrame, while a step still sees kStep and
  // RealDelta tells the true time.
  frameTime = 5;
  RunFrames();
  EXPECT_EQ(deltas["step"], Time::kStep);
  EXPECT_EQ(deltas["update"], Time::kLongestFrame);
  EXPECT_EQ(Time::RealDelta(), 5);
  // The handler writes to the local map, but the probe goes on calling hooks until the fixture is
  // torn down, so the handler has to go first.
  probe->OnHook.Clear();
}

TEST_F(SceneTest, DestructionWaitsForTheFrameAndEmptiesHandles) {
  const Ref<Node> box = CreateNode("box");
  const Ref<Probe> probe = Probe::Tell(box->AddChild("lost"), story);
  const Ref<Node> saved = box->AddChild("saved");
  const Ref<Node> later = CreateNode("later");
  Told();

  Destroy(box);
  // Neither the second call nor destroying the probe on its own repeats a hook: the story below
  // has one "disabled" and one "destroyed".
  Destroy(box);
  Destroy(probe.get());
  Destroy(later, 0.5f);
  // Destroy only marks the box until the frame runs, so a child moved out before then is spared.
  saved->SetParent(nullptr);
  EXPECT_EQ(probe->node()->Path(), "box/lost");
  RunFrames();
  EXPECT_THAT(Told(), ElementsAre("lost:disabled", "lost:destroyed"));
  EXPECT_TRUE(!box && !probe && saved && later);
  EXPECT_THAT([&] { probe->node(); }, testing::ThrowsMessage<Error>(HasSubstr("Ref<Probe>")));

  RunFor(0.5f);
  // The handle must stay empty even when a new node moves into the place of the old one. The two
  // nodes counted are this one and "saved".
  CreateNode("takes the freed slot");
  EXPECT_FALSE(later);
  EXPECT_EQ(Scene::Current().NodeCount(), 2u);
}

TEST_F(SceneTest, AFailingHookIsLoggedWithItsPathAndEndsThatCallOnly) {
  Probe* failing = CreateNode("table")->AddChild("egg")->Add<Probe>();
  failing->OnHook.Subscribe(failing, [](const std::string& hook) {
    // The throw ends this one call; the update of the node "next" must still come in the same
    // frame.
    if (hook == "update") throw Error("cracked");
  });
  Probe::Tell(CreateNode("next"), story);
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre("table/egg (Probe): cracked"));
  EXPECT_THAT(story, testing::Contains("next:update"));
}

TEST_F(SceneTest, IdleComponentsLeaveTheHookLists) {
  struct Idle : Component {};
  for (int i = 0; i < 10'000; ++i) CreateNode("idle")->Add<Idle>();
  CreateNode("busy")->Add<Probe>();
  RunFrames(4);
  // The three left belong to the busy probe; the ten thousand idle components add nothing to the
  // cost of a frame.
  EXPECT_EQ(Scene::Current().HookCount(), 3u);
}

TEST_F(SceneTest, ANewParentKeepsThePoseInTheWorld) {
  Node* stand = CreateNode("stand");
  stand->SetPose({{1, 2, 3}, Euler(0, 90, 0)});
  stand->SetLocalScale({2, 3, 4});
  Node* egg = CreateNode("egg");
  Node* tip = egg->AddChild("tip", kForward);
  EXPECT_THAT(tip->position(), IsNear(kForward));

  egg->SetParent(stand);
  EXPECT_THAT(tip->position(), IsNear(kForward));
  EXPECT_THAT(egg->scale(), IsNear(kOne));
  // Translate moves along the node's own axes. The stand is turned by 90 degrees, so its forward
  // is the world's right, and its scale does not stretch the way.
  stand->Translate(kForward);
  EXPECT_THAT(tip->position(), IsNear(kForward + kRight));
  // The tip hangs below the stand through the egg, so this would close a ring of parents.
  EXPECT_THROW(stand->SetParent(tip), Error);

  // A scale of zero cannot be divided out to get a local position; the result must be zero, not
  // infinity or NaN.
  stand->SetLocalScale(0);
  egg->SetPosition(kUp);
  EXPECT_THAT(egg->localPosition(), IsNear(kZero));
}

TEST_F(SceneTest, ARaiseCallsTheListAsItStoodLessTheDestroyed) {
  Event<int> event;
  Node *first = CreateNode("1"), *second = CreateNode("2"), *third = CreateNode("3");
  event.Subscribe(first, [&](int value) {
    story.push_back(fmt::format("first {}", value));
    // Unsubscribing and subscribing count from the next raise, so "second" is still called for 7
    // and "late" is not. Destroying a subscriber counts at once, although its node lasts until the
    // frame runs: "third" is skipped.
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    Destroy(third);
    event.Subscribe(first, [&] { story.push_back("late"); });
  });
  event.Subscribe(second, [&] { story.push_back("second"); });
  event.Subscribe(third, [&] { story.push_back("third"); });
  event(7);
  EXPECT_THAT(Told(), ElementsAre("first 7", "second"));
  RunFrames();
  event(8);
  EXPECT_THAT(Told(), ElementsAre("late"));
}

TEST_F(SceneTest, AHandlerMayDestroyTheEventAndItsOwnSubscriber) {
  auto event = std::make_unique<Event<>>();
  auto subscriber = std::make_unique<Object>();
  const Object survivor;
  event->Subscribe(subscriber.get(), [&] {
    // The raise is still going on when its event disappears, and the next line still reads this
    // handler's captures. So both the list and the running handler have to outlive the event.
    event.reset();
    subscriber.reset();
  });
  event->Subscribe(subscriber.get(), [&] { story.push_back("dead"); });
  event->Subscribe(&survivor, [&] { story.push_back("survivor"); });
  (*event)();
  EXPECT_THAT(Told(), ElementsAre("survivor"));
}

}  // namespace
}  // namespace eggshelf
