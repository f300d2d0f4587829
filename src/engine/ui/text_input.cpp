/*
 * Edits a UTF-8 string at its end while focused. The keyboard events subscribed to in `Created`
 * are dropped by a field without focus, and `LateUpdate` copies the text to the label with a bar
 * as cursor. However the editing ends, it goes through `EndEdit`, and the text typed so far stays.
 */
#include "engine/ui/text_input.h"

#include "engine/input/keyboard.h"
#include "engine/input/pointers.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace eggshelf {
namespace {

// UTF-8 bytes after the first have the form 10xxxxxx.
bool ContinuesSign(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void TextInput::Created() {
  Service<Keyboard>().OnText.Subscribe(this, &TextInput::Type);
  Service<Keyboard>().OnKey.Subscribe(this, &TextInput::Press);
  Service<Pointers>().OnDown.Subscribe(this, [this](const PointerEvent& event) {
    if (isFocused_ && !RectTransform::Of(node())->ContainsScreenPoint(event.position)) EndEdit();
  });
}

void TextInput::OnPointerClick(const PointerEvent&) { isFocused_ = IsInteractable(); }

void TextInput::LateUpdate() {
  label->text = isFocused_ ? text + "|" : text;
  if (placeholder) placeholder->SetActive(label->text.empty());
}

void TextInput::Type(const std::string& typed) {
  if (!isFocused_) return;
  const std::string before = text;
  for (const char byte : typed) {
    const bool isNumeral = (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
    if (wholeNumberOnly && !isNumeral) continue;
    // Checked only where a sign begins, so the limit never cuts one in half.
    if (!ContinuesSign(byte) && DecodeUtf8(text).size() >= characterLimit) break;
    text += byte;
  }
  if (text != before) OnValueChanged(text);
}

void TextInput::Press(Key key) {
  if (key == Key::Enter || key == Key::Escape) EndEdit();
  if (key != Key::Backspace || !isFocused_ || text.empty()) return;
  while (text.size() > 1 && ContinuesSign(text.back())) text.pop_back();
  // Takes the first byte after the loop took the rest: for é, A9 goes above and C3 here.
  text.pop_back();
  OnValueChanged(text);
}

void TextInput::EndEdit() {
  // Focus is cleared before the event, so a second call reports nothing.
  if (std::exchange(isFocused_, false)) OnEndEdit(text);
}

}  // namespace eggshelf
