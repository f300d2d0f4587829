/*
 * Keeps a label showing the kit's text for a key. While enabled, the component listens for
 * language changes; enabling it also refreshes at once, which makes up for changes missed while it
 * was disabled. The setters store their value in either state but redraw only when the component
 * is active.
 */
#include "kit/texts/localization_text.h"

#include <fmt/args.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

std::string Formatted(const std::string& text, const std::vector<std::string>& values) {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& value : values) arguments.push_back(value);
  return fmt::vformat(text, arguments);
}

}  // namespace

void LocalizationText::Enabled() {
  LocalizationWraper::OnChangeLanguage.Subscribe(this, &LocalizationText::UpdateText);
  UpdateText();
}

void LocalizationText::Disabled() { LocalizationWraper::OnChangeLanguage.Unsubscribe(this); }

void LocalizationText::SetKey(std::string newKey) {
  key = std::move(newKey);
  if (IsActiveAndEnabled()) UpdateText();
}

void LocalizationText::SetContext(std::vector<std::string> newValues) {
  values = std::move(newValues);
  if (IsActiveAndEnabled()) UpdateText();
}

Text* LocalizationText::Label() {
  if (!label) label = node()->Get<Text>();
  return label;
}

void LocalizationText::UpdateText() {
  std::string text = QuorKit::getLocalizedString(key);
  if (!values.empty()) text = Formatted(text, values);
  // A text may spell a line break as a backslash followed by an n. The loop ends because the tag
  // put in its place holds no such pair.
  for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "<br>");
  if (Label()) label->text = std::move(text);
}

}  // namespace eggshelf
