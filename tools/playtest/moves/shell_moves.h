// Moves against a breakable shell, for the foil and crash variants alike.
#pragma once

#include "playtest/robot.h"

namespace eggshelf {

class BreakableShell;
class FingerTool;

/// Where a random part in reach is; the middle of the shell when there is none.
Vec3 PickPart(Robot& robot, const BreakableShell& shell);
/// Taps a part that can be reached, chosen at random.
Sequence TapShell(Robot& robot, Ref<BreakableShell> shell);
/// Drags the tool from part to part for a while, or now and then sends it by a tap.
Sequence WorkShell(Robot& robot, Ref<FingerTool> tool, Ref<BreakableShell> shell);

}  // namespace eggshelf
