/*
 * Builds small scenes of colliders and bodies and checks queries, contacts, forces, triggers,
 * joints and timing against numbers worked out by hand. Queries are asked directly and must see
 * the scene as it stands, while anything that moves needs frames to be run. Shapes are one unit
 * across by default, so a face lies 0.5 from its centre, times the scale.
 */
#include "engine/physics/physics.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

/// Its corners lie half a unit out along each axis.
MeshPtr Diamond() {
  auto mesh = std::make_shared<Mesh>();
  for (Vec3 axis : {kRight, kLeft, kUp, kDown, kForward, kBack})
    mesh->positions.push_back(axis / 2.f);
  // Four triangles meet at the top corner and four at the bottom one, each wound so that its front
  // faces outwards.
  mesh->indices = {2, 0, 5, 2, 5, 1, 2, 1, 4, 2, 4, 0, 3, 5, 0, 3, 1, 5, 3, 4, 1, 3, 0, 4};
  mesh->Changed();
  return mesh;
}

class PhysicsTest : public WorldTest {
 protected:
  template <class Shape>
  static Shape* Make(Vec3 position) {
    Node* node = CreateNode("shape");
    node->SetPosition(position);
    return node->Add<Shape>();
  }
  static RigidBody* Ball(Vec3 position) {
    return Make<SphereCollider>(position)->node()->Add<RigidBody>();
  }
  static BoxCollider* Floor() {
    // Centred half a unit down, so that its top is at height 0.
    auto* floor = Make<BoxCollider>({0, -0.5f, 0});
    floor->size = {40, 1, 40};
    return floor;
  }
};

TEST_F(PhysicsTest, EveryShapeIsFoundWhereItWasJustPutAndScaled) {
  auto* triangles = Make<MeshCollider>(kZero);
  auto* hull = Make<MeshCollider>(kZero);
  triangles->mesh = hull->mesh = Diamond();
  hull->convex = true;
  const std::vector<Collider*> shapes{Make<BoxCollider>(kZero), Make<SphereCollider>(kZero),
                                      Make<CapsuleCollider>(kZero), hull, triangles};
  // Lets the shapes settle in at the origin first. After this no frame runs, so the queries below
  // must notice the new pose and scale by themselves.
  RunFrames(2);
  Vec3 at{0, 0, 10};
  for (Collider* shape : shapes) {
    at.x += 10;
    SCOPED_TRACE(at.x);
    shape->node()->SetPosition(at);
    shape->node()->SetLocalScale(4);
    // Slightly off the centre, so that the ray does not strike the diamond exactly on its corner.
    const Ray ray{{at.x + 0.01f, 0.01f, 0}, kForward};

    const auto hit = physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, shape);
    // Scaled by 4, a shape reaches 2 towards the ray, so its front is at 10 - 2 = 8.
    EXPECT_NEAR(hit->distance, 8, 0.04f);
    // A face of the diamond leans, with a normal of about -0.58 in z, hence the loose bound.
    EXPECT_LT(hit->normal.z, -0.5f);
    EXPECT_FALSE(physics::Raycast(ray, 7.9f));
    EXPECT_FALSE(physics::Raycast({at, kForward})) << "from inside";

    const auto swept = physics::SphereCastAll(ray, 1, 20);
    ASSERT_EQ(swept.size(), 1u);
    // The sphere's own radius takes another 1 off the distance.
    EXPECT_NEAR(swept[0].distance, 7, 0.05f);
    // Starts 0.5 from the surface, already touching it, and moves away; it still counts as a hit.
    EXPECT_EQ(physics::SphereCastAll({ray.At(7.5f), kBack}, 1, 1).size(), 1u) << "at the start";
    EXPECT_EQ(physics::OverlapSphere(ray.At(7.1f), 1).size(), 1u);
    EXPECT_TRUE(physics::OverlapSphere(ray.At(6.9f), 1).empty());
  }
}

TEST_F(PhysicsTest, CastsMindLayersTriggersAndSwitches) {
  Make<BoxCollider>({0, 0, 1})->node()->layer = Layer::IgnoreRaycast;
  Make<BoxCollider>({0, 0, 2})->SetEnabled(false);
  Make<BoxCollider>({0, 0, 3})->node()->SetLocalScale(0);
  Make<BoxCollider>({0, 0, 6})->node()->layer = Layer::Choose;
  Make<BoxCollider>({0, 0, 4})->isTrigger = true;

  // Passed over are the ignored layer, the disabled box and the one scaled to nothing. The trigger
  // at 4 counts by default, with its face at 3.5, though it was made after the box at 6.
  EXPECT_FLOAT_EQ(physics::Raycast({})->distance, 3.5f);
  EXPECT_FLOAT_EQ(physics::Raycast({}, 99, kRaycastLayers, Triggers::Ignore)->distance, 5.5f);
  EXPECT_FLOAT_EQ(physics::Raycast({}, 99, MaskOf(Layer::Choose))->distance, 5.5f);
  // With all layers the box at 1 comes first, so the trigger is second: results run from near to
  // far.
  EXPECT_FLOAT_EQ(physics::RaycastAll({}, 99, kAllLayers).at(1).distance, 3.5f);
}

TEST_F(PhysicsTest, ABodyLandsOnTheCollidersBelowItsNodeAndFallsWhenTheFloorGoes) {
  BoxCollider* floor = Floor();
  Node* stool = CreateNode("stool");
  stool->SetPosition({0, 4, 0});
  for (float x : {-1.f, 1.f}) stool->AddChild("leg", {x, -1, 0})->Add<BoxCollider>();
  auto* body = stool->Add<RigidBody>();
  std::vector<Collision> bumps;
  body->OnCollisionEnter.Subscribe(body, [&](const Collision& bump) { bumps.push_back(bump); });

  RunFor(5);
  // The legs hang 1 below the stool and reach 0.5 further, so it rests at 1.5.
  EXPECT_THAT(stool->position(), IsNear({0, 1.5f, 0}, 0.05f));
  ASSERT_FALSE(bumps.empty());
  EXPECT_EQ(bumps[0].other, floor);
  EXPECT_THAT(bumps[0].normal, IsNear(kUp));

  Destroy(floor->node());
  RunFor(6);
  const Vec3 outOfSight = stool->position();
  EXPECT_LT(outOfSight.y, -30);
  RunFor(1);
  // Exactly equal, not just near: a body that has fallen far enough no longer moves.
  EXPECT_EQ(stool->position(), outOfSight);
}

TEST_F(PhysicsTest, PushesMindMassDampingAndLimits) {
  RigidBody* body = Ball(kZero);
  body->useGravity = false;
  body->mass = 2;
  body->isKinematic = true;
  body->AddForce(kUp, ForceMode::Impulse);
  RunFor(0.1f);
  // A push on a kinematic body is dropped and not saved up: it would show in the upward velocity
  // checked below.
  EXPECT_EQ(body->node()->position(), kZero);

  body->isKinematic = false;
  body->AddForce({4, 0, 4}, ForceMode::Impulse);
  body->AddExplosionForce(400, {0, -5, 0}, 10);
  body->AddExplosionForce(400, {0, 11, 0}, 10);
  body->AddTorque(150.f * kRight, ForceMode::Impulse);
  body->freezePosition.z = true;
  RunFor(0.1f);
  // An impulse of 4 on a mass of 2 gives 2 along x; z is frozen. The upward 2 comes from the blast
  // below, as the one 11 away is beyond its radius of 10.
  EXPECT_THAT(body->velocity, IsNear({2, 2, 0}));
  // A solid ball of mass 2 and radius 0.5 has an inertia of 0.2, so the twist alone would give
  // 750; the spin is capped at 7.
  EXPECT_THAT(body->angularVelocity, IsNear({7, 0, 0}, 0.1f));

  body->linearDamping = 1;
  RunFor(1);
  EXPECT_NEAR(body->velocity.x, 2 / std::exp(1.f), 0.03f);
}

TEST_F(PhysicsTest, AHardThrowStopsAtAThinWallAndAKinematicBodyShoves) {
  Make<BoxCollider>({5, 0, 0})->size = {0.05f, 20, 20};
  RigidBody* thrown = Ball(kZero);
  // At 60 frames a second that is 1.5 units a frame, thirty times the wall's thickness, so
  // checking only where the ball ends up could miss the wall.
  thrown->velocity = 90.f * kRight;
  RigidBody* shoved = Ball({0, 0, 51.1f});
  shoved->useGravity = false;
  RigidBody* pusher = Ball({0, 0, 50});
  pusher->isKinematic = true;
  for (int frame = 0; frame < 40; ++frame) {
    pusher->node()->Translate(0.05f * kForward);
    RunFrames();
  }
  EXPECT_LT(thrown->node()->position().x, 5);
  // The pusher ends at 52, and two radii of 0.5 put the other ball near 53; a little overlap is
  // allowed.
  EXPECT_GT(shoved->node()->position().z, 52.8f);
}

TEST_F(PhysicsTest, ATriggerReportsAVisitToBothSides) {
  auto* gate = Make<BoxCollider>({0, -2, 0});
  gate->isTrigger = true;
  Collider* ball = Ball(kZero)->node()->Get<Collider>();
  std::string story;
  gate->OnTriggerEnter.Subscribe(gate,
                                 [&](Collider* other) { story += other == ball ? "<" : "?"; });
  ball->OnTriggerEnter.Subscribe(ball,
                                 [&](Collider* other) { story += other == gate ? "b" : "?"; });
  gate->OnTriggerStay.Subscribe(gate, [&] { story += "."; });
  gate->OnTriggerExit.Subscribe(gate, [&] { story += ">"; });
  RunFor(2);
  // One entry for each side, the gate's first, then at least one stay and a single exit. A "?"
  // would mean that the wrong collider was reported.
  EXPECT_THAT(story, testing::MatchesRegex("<b\\.+>"));
}

TEST_F(PhysicsTest, AJointCarriesItsLoad) {
  RigidBody* balloon = Ball(kZero);
  RigidBody* load = Ball({0, -2, 0});
  // The joint is set up in the callback, body and anchor together. The anchor lies 2 above the
  // load, just where the balloon is, so the joint starts unstrained.
  balloon->node()->Add<Joint>([&](Joint& joint) {
    joint.connectedBody = load;
    joint.connectedAnchor = {0, 2, 0};
  });
  // Set anew at each simulation stage, or gravity and the load would soon slow the balloon down.
  World::Current().Schedule(Stage::Simulation, [&] { balloon->velocity = 3.f * kUp; });
  RunFor(2);
  EXPECT_GT(load->node()->position().y, 0);
  EXPECT_THAT(balloon->node()->position() - load->node()->position(), IsNear({0, 2, 0}, 0.05f));
}

TEST_F(PhysicsTest, MotionIsDrawnEvenlyAndEndsTheSameAtAnyFrameRate) {
  std::vector<Vec3> ends;
  for (float rate : {60.f, 120.f}) {
    RestartWorld();
    frameTime = 1 / rate;
    Floor();
    RigidBody* glider = Ball({0, 20, 0});
    glider->useGravity = false;
    glider->velocity = 6.f * kRight;
    RigidBody* top = nullptr;
    // A leaning pile, whose fall magnifies the smallest difference in stepping. That makes the
    // exact comparison at the end a strict one.
    for (int i = 0; i < 6; ++i) top = Ball({0.1f * i, 1 + 1.1f * i, 0.05f * i});
    std::vector<float> drawn;
    World::Current().Schedule(Stage::Drawing,
                              [&] { drawn.push_back(glider->node()->position().x); });
    RunFrames(static_cast<int>(rate * 2.05f));
    // The glider must advance by the same amount each frame, 0.1 at 60 frames a second and 0.05 at
    // 120, even where frames and physics steps do not line up. The first few frames are left out.
    for (size_t i = 5; i < drawn.size(); ++i) ASSERT_NEAR(drawn[i] - drawn[i - 1], 6 / rate, 1e-3f);
    ends.push_back(top->node()->position());
  }
  EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace eggshelf
