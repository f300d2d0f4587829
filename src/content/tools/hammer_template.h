#pragma once

#include <string>

#include "content/tools/tool_rig.h"
#include "engine/scene/template.h"

namespace eggshelf {

class Hammer;
class VoxelHammer;

inline constexpr char kMallet[] = "props/hammer";

/// Puts a hammer on the rig, with its swing and its effects. The model stands on the end of its
/// grip, and has a marker "face" where it strikes, on its -x side.
Hammer* AddHammer(const ToolRig& rig, const Template& hitFx, const std::string& modelKey = kMallet);

/// The same mallet, striking once a swing.
VoxelHammer* AddVoxelHammer(const ToolRig& rig, const Template& hitFx);

}  // namespace eggshelf
