/*
 * Moves a tool in its parent's space by drags and taps, and derives the tilt and slide of its
 * parts from where it is. Both kinds of move go through `Place`, which updates the position and
 * the place in the box together. A tap casts a ray, stops short of the struck point and runs a
 * timed sequence.
 */
#include "game/tools/finger_tool.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/camera/eye.h"
#include "game/geometry/math_utility.h"
#include "game/geometry/nlerp.h"

namespace eggshelf {
namespace {

constexpr float kFixedDepth = 0.5f;
constexpr float kTapMoveSeconds = 0.15f;
constexpr float kTapReturnSeconds = 0.1f;

/// A box that is flat on an axis has only a middle there.
float PlaceBetween(float value, float min, float max) {
  return min == max ? 0 : MathUtility::Remap(value, min, max, -1, 1);
}

}  // namespace

// The rest pose that each tilt starts from; taken once, so that tilts do not add up.
void FingerTool::Created() { originalBodyRotation_ = body->localRotation(); }

Ray FingerTool::ray() const { return {node()->position(), node()->forward()}; }

void FingerTool::DrawGuides(Guides& guides) const {
  const float depth = node()->localPosition().z;
  guides.Line({ray().origin, ray().At(rayDistance)}, Guides::kRed);
  guides.Box({{-xBorder, minYBorder, depth}, {xBorder, maxYBorder, depth}}, Guides::kBlue,
             node()->parent()->matrix());
}

void FingerTool::Place(Vec3 localPosition) {
  node()->SetLocalPosition(localPosition);
  positionFromLimits_ = {PlaceBetween(localPosition.x, -xBorder, xBorder),
                         PlaceBetween(localPosition.y, minYBorder, maxYBorder)};
}

void FingerTool::UpdatePosition(Vec2 delta) {
  const Vec3 from = node()->localPosition();
  const Vec2 target = glm::clamp(Vec2(from) + delta / kPixelsPerUnit, Vec2(-xBorder, minYBorder),
                                 Vec2(xBorder, maxYBorder));
  // Covers only a share of the way: a `followSmooth` of 6 and a frame of 1/60 second give a tenth.
  Place(Lerp(from, Vec3(target, IsDepthFixed() ? kFixedDepth : from.z),
             followSmooth * Time::Delta()));
}

void FingerTool::MoveTo(Vec2 touchPos, Vec3 chocolateCenter) {
  const auto hit =
      physics::Raycast(Eye::Instance().RayThrough(touchPos), physics::kUnlimited, hitMask);
  if (!hit || (hit->point.z >= chocolateCenter.z && !TakesTapsBehindCenter())) return OnTapMissed();
  // The clearance points away from the centre, so the tool halts outside the struck surface.
  const Vec3 target = hit->point + TapClearance() * Normalized(hit->point - chocolateCenter);
  StartSequence(HammerToPoint(node()->parent()->InverseTransformPoint(target)));
}

Sequence FingerTool::HammerToPoint(Vec3 targetPos) {
  const Vec3 start = node()->localPosition();
  // A tap in the middle of another's move must not take that one's depth for its own, or a run of
  // quick taps would leave the tool inside the egg for good.
  if (tapMoves_++ == 0) restDepth_ = start.z;
  const auto approach = [this, start, targetPos](float share) {
    const Vec3 at = Lerp(start, targetPos, share);
    Place({at.x, at.y, IsDepthFixed() ? kFixedDepth : at.z});
    OnTapMoveStep();
  };
  co_await tween::Float(this, 0, 1, kTapMoveSeconds, approach);
  if (!IsDepthFixed()) {
    // Reads x and y afresh at each step, so a drag during the return is not undone.
    const auto withdraw = [this](float z) { Place({Vec2(node()->localPosition()), z}); };
    co_await tween::Float(this, node()->localPosition().z, restDepth_, kTapReturnSeconds, withdraw);
  }
  // Counted down only after the return, so a tap that starts before then shares the `restDepth_`
  // of the first.
  --tapMoves_;
}

Quat FingerTool::BodyTilt() const {
  const Quat maxBodyRotation = originalBodyRotation_ * AngleAxis(maxAngleOffset, kUp);
  // A curve value of 0.5 gives 2.5 of the default 5 degrees.
  return Nlerp(originalBodyRotation_, maxBodyRotation,
               rotateOffsetCurve.Evaluate(positionFromLimits_.x));
}

void FingerTool::FaceTarget() { node()->LookAt(targetLook->position()); }

Vec3 FingerTool::SlideOffset() const {
  // Absolute values make both sides of the middle slide alike, and the curves are read from 0
  // upwards.
  const Vec2 away = glm::abs(positionFromLimits_);
  return kForward * (zHammerCurve.Evaluate(away.x) * zHammerScale +
                     yHammerCurve.Evaluate(away.y) * yHammerScale);
}

}  // namespace eggshelf
