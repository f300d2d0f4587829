/*
 * Switches spray and valve together. The valve's last tween is killed first, so that a quick
 * change leaves just one driving it.
 */
#include "game/tools/water_tool.h"

#include "engine/render/particle_system.h"
#include "game/streams/water_flow.h"

namespace eggshelf {

Tween WaterTool::SwitchWater(bool on, float seconds) {
  on ? waterFlowFX->Play() : waterFlowFX->Stop();
  valveTurn_.Kill();
  return valveTurn_ = waterFlow->DoValve(on ? 1 : 0, seconds);
}

void WaterTool::LateUpdate() {
  if (LookAt) NozzleTool::LateUpdate();
}

}  // namespace eggshelf
