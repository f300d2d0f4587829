// The hoses and vacuums, in the colours of the set being played.
#pragma once

#include <string>

#include "content/tools/tool_rig.h"

namespace eggshelf {

class Hoover;
class Hose;
class HoseCleaner;
class NozzleControl;
class NozzleTool;
class EggSpot;

inline constexpr char kNozzles[] = "props/nozzles";

Hose* AddWaterGun(const ToolRig& rig);
HoseCleaner* AddGardenHose(const ToolRig& rig);
/// `model` names one in `kNozzles`. Its "head" gulps, and its "bag", if it has one, swells.
Hoover* AddVacuum(const ToolRig& rig, const std::string& model);

/// Puts the tool into the player's hand, with the sounds of water if it is a hose.
NozzleControl* AddNozzleControl(Node* phase, NozzleTool* tool, EggSpot* eggSpot);

}  // namespace eggshelf
