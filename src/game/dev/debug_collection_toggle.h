#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace eggshelf {

class ModelSet;
class Text;
class Toggle;

/// The cheat screen's switch that opens or closes one set.
class DebugCollectionToggle : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Text> label;
  std::shared_ptr<ModelSet> modelSet;

  void Initilalize(std::shared_ptr<ModelSet> set);
  bool IsOn() const;
  void OpenSet();
  void CloseSet();

 private:
  void Created() override;
};

}  // namespace eggshelf
