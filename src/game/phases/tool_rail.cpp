/*
 * Slides the hammer's container to its show or hide point, or puts it there at once.
 */
#include "game/phases/tool_rail.h"

namespace eggshelf {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 1;

}  // namespace

void ToolRail::ShowHammer(bool immediate) {
  MoveTo(hammerShowPoint->position(), immediate, kShowSeconds);
}

void ToolRail::HideHammer(bool immediate, Vec3 additionalVector) {
  MoveTo(hammerHidePoint->position() + additionalVector, immediate, kHideSeconds);
}

void ToolRail::MoveTo(Vec3 position, bool immediate, float seconds) {
  // A move still under way would keep writing the position and pull the hammer off its new target,
  // even after an immediate jump.
  move_.Kill();
  if (immediate) {
    hammerContainer->SetPosition(position);
  } else {
    move_ = tween::Move(hammerContainer, position, seconds);
  }
}

}  // namespace eggshelf
