/*
 * Pours sauce from a nozzle onto a table and checks the falling rope, the stroke it leaves, the
 * details copied into a mesh and the fluid in a bottle. The fixture sets up table and nozzle, and
 * PourAt turns a place on the table into the hit that Begin, PopulateSauce and End take in that
 * order. The tests of details, bottle and outline pairs use objects or numbers of their own.
 */
#include "game/streams/sauce.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/streams/sauce_fluid.h"
#include "game/streams/sauce_utility.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

/// A nozzle two units above a table, pouring straight down.
class SauceTest : public WorldTest {
 protected:
  SauceTest() {
    table->size = {20, 1, 20};
    // Puts the top of the table, which is 1 high, at y = 0.
    table->center = 0.5f * kDown;
    flow->node()->SetPose({2.f * kUp, Euler(90, 0, 0)});
    flow->valve = 1;
    flow->flowSize = 0.1f;
    RunFor(0.5f);
  }

  // A ring has nine vertices, so ring * 9 is its first one. The distance is 0 where the ring has
  // shrunk onto its particle and nothing shows.
  float Radius(size_t ring) const {
    return glm::distance(flow->mesh().positions[ring * 9], flow->particles()[ring].localPosition);
  }

  SauceFlow::FlowRaycastHit PourAt(float x) {
    flow->node()->SetPosition({x, 2, 0});
    // Lets the stream follow the nozzle to its new place before the ray test.
    RunFrames(12);
    SauceFlow::FlowRaycastHit hit;
    EXPECT_TRUE(flow->Raycast(hit, kRaycastLayers));
    auto shape = std::make_shared<SauceShapeData>();
    shape->beginCapCurve = shape->endCapCurve = Curve::Linear();
    hit.shapeData = shape;
    return hit;
  }

  Ref<BoxCollider> table = CreateNode("Table")->Add<BoxCollider>();
  Ref<SauceFlow> flow = CreateNode("Nozzle")->Add<SauceFlow>();
};

TEST_F(SauceTest, TheRopeShowsOnlyOnceTestedAndOnlyAsFarAsTheSurface) {
  EXPECT_EQ(Radius(1), 0);

  WaterRaycastHit hit;
  ASSERT_TRUE(flow->Raycast(hit));
  EXPECT_THAT(hit.hitPoint, IsNear(kZero, 0.01f));
  EXPECT_EQ(hit.collider.get(), table.get());
  EXPECT_THAT(flow->CreateRays()[3].direction, IsNear(kDown));
  RunFrames();
  EXPECT_NEAR(Radius(3), 0.1f, 1e-3f);
  EXPECT_EQ(Radius(4), 0);

  table->SetEnabled(false);
  EXPECT_FALSE(flow->Raycast(hit));
  // Widens the outline threefold. With the table off nothing cuts the rope short, so the last ring
  // shows 0.1 * 3 = 0.3, while ring 0 keeps 0.1.
  for (Vec2& point : flow->shapeData[1].shapeDataMax.vertices) point *= 3;
  RunFrames();
  EXPECT_NEAR(Radius(0), 0.1f, 1e-3f);
  EXPECT_NEAR(Radius(9), 0.3f, 1e-3f);
}

TEST_F(SauceTest, AStrokeSkipsNearPointsTapersAtBothEndsAndSetsSolid) {
  const Ref<Sauce> stroke = CreateNode("Stroke")->Add<Sauce>();
  stroke->Begin(PourAt(0));
  stroke->PopulateSauce(PourAt(0.05f));
  for (int i = 1; i < 12; ++i) stroke->PopulateSauce(PourAt(0.2f * i));
  stroke->End(PourAt(2.4f));

  // Begin, the eleven points from 0.2 to 2.2 and End make 13; the point at 0.05 is too near to the
  // first and is dropped.
  EXPECT_EQ(stroke->particles().size(), 13u);
  EXPECT_EQ(stroke->node()->parent(), table->node());
  // Near the ends the height is 0.1 times the distance to the nearer end: 0.6 gives 0.06, and 2.4
  // - 2.2 = 0.2 gives 0.02. At 1.2 it has reached the full 0.1.
  for (auto [x, height] : {std::pair(0.6f, 0.06f), {1.2f, 0.1f}, {2.2f, 0.02f}}) {
    const auto hit = physics::Raycast({{x, 1, 0.001f}, kDown});
    EXPECT_EQ(hit->node(), stroke->node());
    EXPECT_NEAR(hit->point.y, height, 0.005f) << x;
  }

  const Ref<Sauce> drop = CreateNode("Drop")->Add<Sauce>();
  drop->Begin(PourAt(5));
  // A stroke that ends where it began has no length and is gone after the next frames.
  drop->End(PourAt(5));
  RunFrames();
  EXPECT_FALSE(drop);
}

TEST_F(SauceTest, DetailsAreCopiedIntoOneMeshBelowTheNozzle) {
  auto seed = std::make_shared<Mesh>();
  seed->positions = {kZero, kUp, kRight};
  seed->indices = {0, 1, 2};
  auto* seeded = CreateNode("Seeded")->Add<SauceFlow>([&](SauceFlow& sauce) {
    sauce.detailLayers = {{"seeds", seed, Material::Create()}};
  });
  seeded->details().at(0)->PopulateMesh({{Mat4(1), Compose(kForward, kNoRotation, 2.f * kOne)}});

  const Mesh& mesh = *seeded->node()->Find("Detail seeds")->Get<MeshRenderer>()->sharedMesh;
  EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 1, 2, 3, 4, 5));
  // Vertex 4 is kUp in the second copy: doubled to (0, 2, 0), then moved one forward. The indices
  // of that copy are raised by the 3 vertices of the first.
  EXPECT_THAT(mesh.positions[4], IsNear({0, 2, 1}));
}

TEST_F(SauceTest, ABottleFillsAndSloshesInAMaterialOfItsOwn) {
  const MaterialPtr shared = Material::Create("Fluid");
  auto* fluid = CreateNode("Bottle")->Add<SauceFluid>();
  // There is no renderer yet, and the call has to get by without one.
  fluid->SetFluidAmount(1);
  MeshRenderer* renderer = AddMesh(fluid->node(), nullptr, shared);
  fluid->minFill = -1;
  fluid->maxFill = 3;
  fluid->SetFluidAmount(0.5f);
  fluid->SetFluidWobble({0, 0, 10}, true);
  // Half full between -1 and 3 is -1 + 0.5 * 4 = 1.
  EXPECT_EQ(renderer->material()->GetFloat("_FillAmount"), 1);
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_WobbleZ"), 0.3f);
  EXPECT_EQ(shared->GetFloat("_FillAmount"), 0);
  fluid->SetFluidWobble({0, 0, 10}, false);
  EXPECT_EQ(renderer->material()->GetFloat("_WobbleZ"), 0);
}

TEST(SauceUtilityTest, FindsThePairOfOutlinesForAPlace) {
  using SauceUtility::CalculateTime, SauceUtility::Span;
  // Three outlines make two spans, so 0.25 * 2 = 0.5 lies halfway through the first. The place 1
  // stays at the end of the last span, and a single outline gives the default Span.
  EXPECT_EQ(CalculateTime(3, 0.25f), (Span{0, 1, 0.5f}));
  EXPECT_EQ(CalculateTime(3, 0.5f), (Span{1, 2, 0}));
  EXPECT_EQ(CalculateTime(3, 1), (Span{1, 2, 1}));
  EXPECT_EQ(CalculateTime(1, 0.7f), Span{});
}

}  // namespace
}  // namespace eggshelf
