#pragma once

#include "game/tools/finger_tool.h"

namespace eggshelf {

class EggPart;

/// What the vacuum and the hose share: while held or sent by a tap, they work on every live part
/// in a wide beam, and their effects run from the first drag until they are told to stop.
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

 private:
  virtual void Reach(EggPart& part, Vec3 point) = 0;
  virtual void SwitchFx(bool on) = 0;

  void PhysicsStep() override;
  void OnTapMissed() override { StopHooverFx(); }

  bool isHooverFxActive_ = false;
  bool isHammerMoveToPoint_ = false;
};

}  // namespace eggshelf
