#pragma once

#include "engine/scene/component.h"
#include "game/dev/save_data.h"

namespace eggshelf {

/// Shows how `SaveData` is used: saves a few values, loads them back and logs them.
class SaveDataExample : public Component {
 public:
  std::string fileName = "Example";
  SaveData data;

 private:
  void Started() override;
};

}  // namespace eggshelf
