#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace eggshelf {

class Text;
enum class Key;

/// A line of text to type into. A click starts the editing; Enter, Escape or a press elsewhere
/// ends it.
class TextInput : public Control {
 public:
  std::string text;
  /// Takes only digits, and a minus sign at the start.
  bool wholeNumberOnly = false;
  /// In signs.
  size_t characterLimit = 64;
  Ref<Text> label;
  /// Optional; active while there is nothing to show.
  Ref<Node> placeholder;
  Event<const std::string&> OnValueChanged, OnEndEdit;

  bool isFocused() const { return isFocused_; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Created() override;
  void LateUpdate() override;
  void Disabled() override { EndEdit(); }
  void Type(const std::string& typed);
  void Press(Key key);
  void EndEdit();

  bool isFocused_ = false;
};

}  // namespace eggshelf
