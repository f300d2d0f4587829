/*
 * Runs the cycle that subclasses fill in through `Work` and `SwitchFx`. A drag or a tap switches
 * the effects on; each physics step slides the moving part and then calls `Work`, which can use
 * `SweepBeam` to reach the parts. `isHooverFxActive_` lets `SwitchFx` run only on a change.
 */
#include "game/tools/nozzle_tool.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/egg/egg_part.h"

namespace eggshelf {

void NozzleTool::UpdatePosition(Vec2 delta) {
  FingerTool::UpdatePosition(delta);
  ActivateHooverFx();
}

Sequence NozzleTool::HammerToPoint(Vec3 targetPos) {
  ActivateHooverFx();
  // Keeps `IsWorking` true for the length of the tap's move, when no finger need be down.
  isHammerMoveToPoint_ = true;
  co_await FingerTool::HammerToPoint(targetPos);
  isHammerMoveToPoint_ = false;
  // The next touch may have begun meanwhile; its end will stop them.
  if (!IsHolding) StopHooverFx();
}

void NozzleTool::ActivateHooverFx() {
  if (!std::exchange(isHooverFxActive_, true)) SwitchFx(true);
}

void NozzleTool::StopHooverFx() {
  if (std::exchange(isHooverFxActive_, false)) SwitchFx(false);
}

void NozzleTool::DrawGuides(Guides& guides) const {
  FingerTool::DrawGuides(guides);
  guides.Sphere(moveablePart->position() + moveablePart->forward() * magniteCenterOffset,
                magniteRadius, Guides::kYellow);
}

void NozzleTool::PhysicsStep() {
  moveablePart->SetLocalPosition(SlideOffset());
  Work();
}

void NozzleTool::SweepBeam(const std::function<void(EggPart&, Vec3)>& reach) const {
  if (!IsWorking()) return;
  for (const RaycastHit& hit : physics::SphereCastAll(ray(), magniteRadius, rayDistance, hitMask)) {
    EggPart* part = hit.node()->Get<EggPart>();
    // Checked just before each call, because `reach` may already have killed a part that comes
    // later in the same list of hits.
    if (part && !part->IsKilled()) reach(*part, hit.point);
  }
}

void NozzleTool::LateUpdate() {
  body->SetLocalRotation(BodyTilt());
  FaceTarget();
}

}  // namespace eggshelf
