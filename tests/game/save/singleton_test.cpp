/*
 * Pins down which Manager a Singleton answers with: the first in the scene, set up once, or a new
 * one when the scene has none.
 */
#include "game/save/singleton.h"

#include "support/world_test.h"

namespace eggshelf {
namespace {

struct Manager : Singleton<Manager> {
  int setups = 0;
  void Setup() override { ++setups; }
};

struct EarlyCaller : Component {
  void Created() override { EXPECT_EQ(Manager::Instance().setups, 1); }
};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, TheFirstInTheSceneIsSetUpOnceEvenWhenAskedForEarly) {
  Manager* first = nullptr;
  Manager* second = nullptr;
  Instantiate({"Scene", [&](Node* root) {
                 // Added ahead of both managers, so that its Created asks for the instance early.
                 root->Add<EarlyCaller>();
                 first = root->AddChild("First")->Add<Manager>();
                 second = root->AddChild("Second")->Add<Manager>();
               }});
  EXPECT_EQ(&Manager::Instance(), first);
  EXPECT_EQ(first->setups, 1);
  EXPECT_EQ(second->setups, 0);
}

TEST_F(SingletonTest, IsMadeOnDemandAndForgottenWithItsNodeOrWorld) {
  EXPECT_THAT(Manager::Instance().node()->name, testing::MatchesRegex("\\[.*Manager\\]"));
  Destroy(Manager::Instance().node());
  RunFrames();
  EXPECT_EQ(Manager::Find(), nullptr);
  // Find has just come back empty, so this is a new Manager with a count of its own, not the old
  // one set up again.
  EXPECT_EQ(Manager::Instance().setups, 1);
  RestartWorld();
  EXPECT_EQ(Manager::Find(), nullptr);
}

}  // namespace
}  // namespace eggshelf
