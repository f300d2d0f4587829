/*
 * Moves the main camera between views and checks its pose and lens, compares the conversions from
 * world to screen and canvas with the camera's own projection, and casts rays from touches near
 * the screen's edge. The fixture puts a camera and an Eye on one node and sets up a side view that
 * two of the tests start from.
 */
#include "game/camera/eye.h"

#include "content/stage/stage.h"
#include "engine/input/pointers.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/camera/camera_extantion.h"
#include "game/camera/ray_caster.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

class EyeTest : public WorldTest {
 protected:
  Node* rig = CreateNode("Eye");
  Camera* camera = rig->Add<Camera>([](Camera& main) { main.isMain = true; });
  Eye* eye = rig->Add<Eye>();
  Camera* side = AddView(CreateNode("Phase"), {{4, 0, 0}, kZero, 30});
};

TEST_F(EyeTest, TakesOnThePoseAndLensOfTheLastViewAskedFor) {
  // With the last argument true the view is taken at once, despite the duration of 1. From {4, 0,
  // 0} looking at the origin, forward is left.
  EXPECT_TRUE(eye->DoCamera(side, 1, Ease::Linear, true).IsDone());
  EXPECT_THAT(rig->forward(), IsNear(kLeft));

  eye->DoCamera(AddView(CreateNode("Other"), {{0, 9, 0}, kForward, 80}), 1);
  // This request replaces the one just above. Halfway the lens is between 30 and 50; heading for
  // the earlier view it would be nearing 80.
  const Tween move = eye->DoCamera(AddView(CreateNode("Last"), {kZero, kForward, 50}), 1);
  RunFor(0.5f);
  EXPECT_NEAR(camera->fieldOfView, 40, 1);
  RunFor(0.5f);
  EXPECT_TRUE(move.IsDone());
  EXPECT_EQ(rig->position(), kZero);
  EXPECT_EQ(camera->fieldOfView, 50);
}

TEST_F(EyeTest, ConversionsAgreeWithWhatTheCamerasShow) {
  using namespace CameraExtantion;
  eye->DoCamera(side, 0, Ease::Linear, true);
  const Canvas& canvas = *Canvas::AddToScreen(CreateNode("Interface"));
  const Vec3 point{1, 0.4f, -0.2f};
  const Vec3 pixel = camera->WorldToScreenPoint(point);
  // The eye is at x = 4 and the point at x = 1, so the depth is 3. GUI height counts from the top,
  // hence 1920 - y.
  EXPECT_THAT(WorldToGUIPos(*camera, 1080, 1920, point),
              IsNear({pixel.x, 1920 - pixel.y, 3}, 0.1f));
  EXPECT_THAT(WorldToCanvasPosition(canvas, point),
              IsNear({pixel.x - 540, pixel.y - 960, 0}, 0.1f));
  // Projecting the result back must land on the same pixel.
  const Vec3 onCanvas = WorldPositionToScreenSpaceCameraPosition(*camera, canvas, point);
  EXPECT_LT(glm::distance(canvas.WorldToScreen(onCanvas), Vec2(pixel)), 0.5f);
}

TEST_F(EyeTest, TheRayCasterReachesTheScreensEdgeAndNoFurther) {
  Node* wall = CreateNode("Wall");
  wall->SetPosition({0, 0, 5});
  // The wall is far wider than the view, so a miss can only come from the limit of the screen.
  wall->Add<BoxCollider>([](BoxCollider& box) { box.size = {99, 99, 1}; });
  for (const auto& [x, isHit] : {std::pair{1080.f, true}, {1081.f, false}}) {
    Service<Pointers>().Press({x, 900});
    RunFrames();
    Collider* hit = nullptr;
    EXPECT_EQ(RayCaster::IsRaycastHitOverTheObject(hit), isHit);
    Service<Pointers>().Release();
    RunFrames();
  }
}

}  // namespace
}  // namespace eggshelf
