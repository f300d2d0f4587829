#pragma once

#include "engine/scene/template.h"
#include "game/tools/water_tool.h"

namespace eggshelf {

/// The water gun: its jet knocks off the parts in front of it.
class Hose : public WaterTool {
 public:
  Template hitFx;  // Copied at every part that it hits; a copy removes itself.

 private:
  void Work() override;
  void SwitchFx(bool on) override;
};

}  // namespace eggshelf
