#pragma once

#include <functional>

#include "game/tools/finger_tool.h"

namespace eggshelf {

class EggPart;

/// What the vacuum and the hoses share: they work while held or sent by a tap, and their effects
/// run from the first drag until they are told to stop.
class NozzleTool : public FingerTool {
 public:
  float magniteRadius = 0.3f;     // Of the beam.
  float magniteCenterOffset = 1;  // Where along the moving part the guides draw the beam's sphere.

  void UpdatePosition(Vec2 delta) override;
  Sequence HammerToPoint(Vec3 targetPos) override;
  /// Both do nothing when the effects are that way already.
  void ActivateHooverFx();
  void StopHooverFx();
  void DrawGuides(Guides& guides) const override;

 protected:
  /// Tilts the body and faces the target.
  void LateUpdate() override;

  bool IsWorking() const { return IsHolding || isHammerMoveToPoint_; }
  /// While it is working, calls `reach` for each live part in its wide beam.
  void SweepBeam(const std::function<void(EggPart& part, Vec3 point)>& reach) const;

 private:
  /// One physics step's work.
  virtual void Work() = 0;
  virtual void SwitchFx(bool on) = 0;

  void PhysicsStep() override;
  void OnTapMissed() override { StopHooverFx(); }

  bool isHooverFxActive_ = false;
  bool isHammerMoveToPoint_ = false;
};

}  // namespace eggshelf
