#pragma once

#include "game/phases/tool_rail.h"

namespace eggshelf {

class FingerTool;

/// Where a finger tool hangs before the stage's egg: a box that faces the camera, scaled so that
/// the tool keeps pace with the finger.
struct ToolRig {
  /// Builds it under a phase's root.
  explicit ToolRig(Node* parent);

  /// Wires a tool that was added to `node`: it aims at the part that it covers on the screen, never
  /// leaves the egg's outline, and carries `grip` at `clearance` from the egg's surface.
  void Mount(FingerTool& tool, float clearance = 0) const;

  ToolRail rail;
  Node* node = nullptr;
  /// Put the model here, in world units, with its business end at the origin and the egg at +z.
  Node* grip = nullptr;

 private:
  Node* target_ = nullptr;
  Node* slide_ = nullptr;
};

}  // namespace eggshelf
