/*
 * Keeps the tool's holding flag equal to the grip's own, and tells a tap from a drag by whether a
 * drag came since the press.
 */
#include "game/phases/tool_grip.h"

#include "game/egg/egg_spot.h"
#include "game/input/input_handler.h"
#include "game/tools/finger_tool.h"

namespace eggshelf {

void ToolGrip::Hold(bool holds) { hammer->IsHolding = isHolding_ = holds; }

void ToolGrip::Press() {
  wasDrag_ = false;
  Hold(true);
}

void ToolGrip::Drag(Vec2 delta) {
  wasDrag_ = true;
  hammer->UpdatePosition(delta);
}

void ToolGrip::Release(Vec2 position, Vec3 eggCenter) {
  if (!wasDrag_) hammer->MoveTo(position, eggCenter);
  Hold(false);
}

void ToolGrip::TakeHeldFinger() {
  // Leaves `wasDrag_` alone, so a first finger lifted without moving counts as a tap.
  if (InputHandler::data()) Hold(true);
}

void ToolGrip::TurnStand(EggSpot& eggSpot) const {
  if (isHolding_) eggSpot.UpdateRotation(hammer->PositionFromLimits());
}

}  // namespace eggshelf
