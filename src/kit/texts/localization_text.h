#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Text;

struct LocalizationWraper {
  /// Raise it after a change of language: every enabled keyed label refreshes.
  static inline Event<> OnChangeLanguage;
};

/// Fills the label on its node with the kit's text for a key; an unknown key empties it.
class LocalizationText : public Component {
 public:
  std::string key;
  /// Take the places of {0}, {1} and so on. With none, the text is shown as it is.
  std::vector<std::string> values;
  /// The one on its own node, unless set.
  Ref<Text> label;

  void SetKey(std::string newKey);
  void SetContext(std::vector<std::string> newValues);
  void UpdateText();
  Text* Label();

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace eggshelf
