/*
 * Lets a jet run from a nozzle and checks the tube built around its particles: its shape, how it
 * answers the valve and the size, and what becomes of it when the nozzle moves. Radius reads the
 * tube back from the mesh, where nine vertices in a row belong to one particle. The last test
 * checks the snapping of outline values by itself.
 */
#include "game/streams/water_flow.h"

#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

class WaterFlowTest : public WorldTest {
 protected:
  float Radius(size_t ring) const {
    return glm::distance(flow->mesh().positions[ring * 9], flow->particles()[ring].localPosition);
  }

  Ref<WaterFlow> flow = CreateNode("Nozzle")->Add<WaterFlow>([](WaterFlow& jet) {
    jet.flowForce = 5;
    jet.flowSize = 0.1f;
  });
};

TEST_F(WaterFlowTest, AnOpenJetIsASaggingTubeThatFacesOutAndIsDrawnTwice) {
  flow->node()->SetPose({{3, 2, 1}, Euler(0, 90, 0)});
  flow->valve = 1;
  RunFor(1);

  const Mesh& mesh = flow->mesh();
  // Ten rings of nine vertices. The nine gaps between rings have eight sides of two triangles, 9 *
  // 8 * 2 = 144.
  ASSERT_EQ(mesh.positions.size(), 90u);
  EXPECT_EQ(mesh.TriangleCount(), 144u);
  const WaterFlow::Particle& oldest = flow->particles().back();
  EXPECT_GT(oldest.position.x, 3.5f);
  EXPECT_LT(oldest.position.y, 2);
  EXPECT_NEAR(mesh.uvs.back().y, -glm::length(oldest.localPosition), 0.02f);
  EXPECT_EQ(mesh.uvs.back().x, 1);

  Mesh faces = mesh;
  // Normals worked out from the winding must agree with the stored ones, or the tube would be
  // inside out.
  faces.RecomputeNormals();
  for (size_t i = 0; i < mesh.normals.size(); ++i)
    EXPECT_GT(glm::dot(faces.normals[i], mesh.normals[i]), 0.8f);
  for (Node* node : {flow->node(), flow->node()->Find("inner mesh")})
    EXPECT_EQ(node->Get<MeshRenderer>()->sharedMesh.get(), &mesh);
}

TEST_F(WaterFlowTest, TheValveWorksFromTheNozzleOutwardsAndTheSizeAtOnce) {
  RunFor(1);
  for (size_t ring = 0; ring < 10; ++ring) EXPECT_EQ(Radius(ring), 0);

  flow->DoValve(1, 0.05f);
  RunFor(0.12f);
  // The valve is fully open after 0.05 seconds, but its effect has yet to travel to ring 9.
  EXPECT_NEAR(Radius(1), 0.1f, 1e-4f);
  EXPECT_EQ(Radius(9), 0);

  RunFor(0.5f);
  flow->flowSize = 0.2f;
  RunFrames(1);
  EXPECT_NEAR(Radius(9), 0.2f, 1e-4f);
}

TEST_F(WaterFlowTest, AMovedNozzleLeavesItsOlderWaterBehind) {
  flow->valve = 1;
  RunFor(1);
  flow->node()->SetPosition({2, 0, 0});
  RunFrames(2);
  EXPECT_NEAR(flow->particles()[1].localPosition.x, 0, 1e-4f);
  // Older particles keep their place in the world, so they lie 2 behind the moved nozzle.
  EXPECT_NEAR(flow->particles().back().localPosition.x, -2, 1e-4f);
}

TEST(ShapeDataTest, SnapsOnlyToAGridLineThatIsNear) {
  // 21.7 is 1.7 from 20 and snaps. 25.9 is 4.1 from 30, more than 3, so it just loses its
  // fraction, as does any value when the grid is 0.
  EXPECT_EQ(ShapeData::SnapTo(21.7f, 10, 3), 20);
  EXPECT_EQ(ShapeData::SnapTo(28.2f, 10, 3), 30);
  EXPECT_EQ(ShapeData::SnapTo(25.9f, 10, 3), 25);
  EXPECT_EQ(ShapeData::SnapTo(-8.5f, 10, 3), -10);
  EXPECT_EQ(ShapeData::SnapTo(21.7f, 0, 3), 21);
}

}  // namespace
}  // namespace eggshelf
