/*
 * Finds parts of a shell that can be reached and taps them or drags a tool over them. WorkShell
 * steers by the ray of the tool and not by the finger, turning the gap between ray and part into a
 * movement of the finger.
 */
#include "playtest/moves/shell_moves.h"

#include "engine/physics/physics.h"
#include "game/egg/breakable_shell.h"
#include "game/tools/finger_tool.h"

namespace eggshelf {
namespace {

constexpr float kTapShare = 0.3f;
constexpr int kPartsInADrag = 5;
constexpr float kSlideSeconds = 0.25f;
constexpr float kDwellSeconds = 0.15f;

/// The drag that brings the tool's ray to the point.
Vec2 DragTo(const FingerTool& tool, Vec3 point) {
  const Ray ray = tool.ray();
  // The point of the ray nearest to the part. For a ray from the origin along z and a part at (2,
  // 1, 5) it is (0, 0, 5), and the drag is the gap between the two on the screen.
  const Vec3 aimed = ray.At(glm::dot(point - ray.origin, ray.direction));
  return Robot::ScreenPoint(point) - Robot::ScreenPoint(aimed);
}

}  // namespace

Vec3 PickPart(Robot& robot, const BreakableShell& shell) {
  std::vector<Vec3> places;
  for (const Ref<EggPart>& part : shell.eggParts()) {
    if (part->node()->Get<Collider>()->IsActiveAndEnabled())
      places.push_back(part->node()->position());
  }
  if (places.empty()) return shell.node()->position();
  return places[robot.random.Range(0, static_cast<int>(places.size()))];
}

Sequence TapShell(Robot& robot, Ref<BreakableShell> shell) {
  co_await robot.Tap(Robot::ScreenPoint(PickPart(robot, *shell)));
}

Sequence WorkShell(Robot& robot, Ref<FingerTool> tool, Ref<BreakableShell> shell) {
  if (shell->LiveCount() == 0) co_return co_await Seconds(kDwellSeconds);
  if (robot.random.Value() < kTapShare) co_return co_await TapShell(robot, shell);
  co_await robot.Press(Robot::ScreenPoint(tool->node()->position()));
  for (int i = 0; i < kPartsInADrag && tool && shell && shell->LiveCount() > 0; ++i) {
    // Worked out anew for each part, since the tool has moved, and added to where the finger is
    // now.
    co_await robot.Slide(robot.finger() + DragTo(*tool, PickPart(robot, *shell)), kSlideSeconds);
    co_await Seconds(kDwellSeconds);
  }
  co_await robot.Release();
}

}  // namespace eggshelf
