// The save keeper's two screens: one that makes a snapshot and one that lists them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/dev/keeper/save_container.h"

namespace eggshelf {

class SaveEntryUI;
class SaveKeeper;
class TextInput;

class KeeperScreen : public Component {
 public:
  void Setup(SaveKeeper* keeper);
  void Show();
  void Hide();

 protected:
  Ref<SaveKeeper> keeper_;
};

class SaveCreationScreen : public KeeperScreen {
 public:
  Ref<TextInput> labelInput;
  Ref<TextInput> descriptionInput;

  void CreateSave();
  void ClearAll();
  /// The local date and time, in a form that sorts.
  static std::string GenerateDate();
};

class SaveSelectionScreen : public KeeperScreen {
 public:
  Template saveEntryTemplate;
  Ref<Node> entriesDomain;

  /// The filter last given holds for the new entries too.
  void Recreate(const std::vector<SaveContainer>& saves);
  void Filter(const std::string& text);

 private:
  std::vector<Ref<SaveEntryUI>> entries_;
  std::string filter_;
};

}  // namespace eggshelf
