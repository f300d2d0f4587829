#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eggshelf {

class EggSpot;
class FingerTool;

/// The finger on a tool: holding works it, dragging steers it, a tap sends it to the tapped point.
/// The variant passes on the touches that it wants to count.
class ToolGrip {
 public:
  Ref<FingerTool> hammer;

  void Press();
  void Drag(Vec2 delta);
  /// `position` is on the screen, `eggCenter` in the world.
  void Release(Vec2 position, Vec3 eggCenter);
  /// Lets go without a tap.
  void Drop() { Hold(false); }
  /// Takes up a finger that went down before the variant listened.
  void TakeHeldFinger();
  /// One frame's turn of the stand, while the finger is down.
  void TurnStand(EggSpot& eggSpot) const;

  bool isHolding() const { return isHolding_; }
  bool wasDrag() const { return wasDrag_; }

 private:
  void Hold(bool holds);

  bool isHolding_ = false;
  bool wasDrag_ = false;
};

}  // namespace eggshelf
