/*
 * Fires shots along an arc and checks how they travel, the tube drawn around them and what they
 * hit. The fixture gives the gun a template that joins controller, path and render on one node,
 * and fires once before a test begins. Some tests let frames move the shot, while the one on the
 * shape sets Time and Target itself and calls PopulateParticles to rebuild.
 */
#include "engine/physics/collider.h"
#include "game/streams/water_controller.h"
#include "game/streams/water_render.h"
#include "game/streams/water_test.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

class WaterPathTest : public WorldTest {
 protected:
  WaterPathTest() {
    gun->waterPathTemplate = {"Shot", [](Node* root) {
                                root->Add<WaterController>()->speed = 10;
                                root->Add<WaterPath>();
                                root->Add<WaterRender>()->size = 0.1f;
                              }};
    path = gun->Fire()->Get<WaterPath>();
  }

  const Mesh& Skin() const { return path->node()->Get<WaterRender>()->mesh(); }

  Ref<WaterTest> gun = CreateNode("Gun")->Add<WaterTest>();
  Ref<WaterPath> path;
};

TEST_F(WaterPathTest, AShotFollowsTheGunUntilItIsOutAndIsGoneWhenItArrives) {
  gun->node()->SetPosition(0.1f * kRight);
  RunFrames();
  EXPECT_NEAR(path->Time, frameTime, 1e-4f);
  RunFor(0.2f);
  gun->node()->SetPosition(kUp);
  RunFor(0.7f);
  // The shot keeps the place the gun had earlier; the later move to kUp no longer carries it
  // along.
  EXPECT_THAT(path->node()->position(), IsNear(0.1f * kRight));
  RunFor(0.15f);
  EXPECT_FALSE(path);

  path = gun->Fire()->Get<WaterPath>();
  // With no distance to cover, the shot arrives at once.
  path->Target = gun->node()->position();
  RunFrames();
  EXPECT_FALSE(path);
}

TEST_F(WaterPathTest, TheTrainIsAStretchOfTheArcWithAClosedTailAndItsSkinFacesOut) {
  path->Target = 2.f * kForward;
  path->PopulateParticles();
  EXPECT_EQ(Skin().TriangleCount(), 0u);

  path->Time = 0.5f;
  path->PopulateParticles();
  ASSERT_EQ(path->particles().size(), 10u);
  // The ten particles lie 0.01 apart in time around 0.5, from 0.55 at the head to 0.46 at the
  // tail, whose size of 0 closes the tube.
  EXPECT_NEAR(path->particles().front().time, 0.55f, 1e-4f);
  EXPECT_NEAR(path->particles().back().time, 0.46f, 1e-4f);
  EXPECT_EQ(path->particles().back().size, 0);
  Mesh faces = Skin();
  faces.RecomputeNormals();
  EXPECT_GT(glm::dot(faces.normals[40], Skin().normals[40]), 0.8f);

  EXPECT_THAT(path->GetPointByDistance(0.5f), IsNear({0, 0.5f, 1}));
  path->Target = 0.5f * kForward;
  // A shorter throw has a lower arc: the middle is 0.25 high here, against 0.5 for the target at
  // 2.
  EXPECT_THAT(path->GetPointByTime(0.5f), IsNear({0, 0.25f, 0.25f}));
  path->height = 0;
  EXPECT_NEAR(path->GetLenght(), 0.4f, 1e-4f);
}

TEST_F(WaterPathTest, AShotFindsWhatItRunsThrough) {
  auto* pane = CreateNode("Pane")->Add<BoxCollider>();
  pane->center = 5.f * kForward;
  pane->size = {4, 4, 0.01f};
  WaterRaycastHit hit;
  // Tested as the shot moves on. The check of path comes first because the shot may be gone, and
  // then the empty collider fails below.
  ASSERT_TRUE(
      RunUntil([&] { return !path || path->node()->Get<WaterController>()->Raycast(hit); }));
  EXPECT_EQ(hit.collider.get(), pane);
  EXPECT_THAT(hit.hitPoint, IsNear({0, 0.5f, 5}, 0.02f));
}

}  // namespace
}  // namespace eggshelf
