/*
 * Checks that a label's text is rebuilt from its key and its context while the component is
 * enabled, and stays untouched while it is disabled.
 */
#include "kit/texts/localization_text.h"

#include "engine/ui/text.h"
#include "support/bundle_test.h"

namespace eggshelf {
namespace {

using LocalizationTextTest = BundleTest;

TEST_F(LocalizationTextTest, ALabelFollowsItsKeyWhileEnabled) {
  // The raw literal keeps both backslashes, so the parsed text holds a backslash and an n, which
  // the label shows as a break tag.
  WriteTextBundle("texts/en/one", R"({"won": "{1} beat\\n{0}"})");
  WriteTextBundle("texts/en/two", R"({"egg": "Egg"})");
  Node* node = CreateNode("Label");
  const std::string& shown = node->Add<Text>()->text;
  auto* keyed = node->Add<LocalizationText>([](LocalizationText& text) { text.key = "won"; });
  EXPECT_EQ(shown, "{1} beat<br>{0}");
  keyed->SetContext({"Gobbo", "Fuzzle"});
  EXPECT_EQ(shown, "Fuzzle beat<br>Gobbo");
  keyed->SetKey("unknown");
  EXPECT_EQ(shown, "");

  keyed->SetEnabled(false);
  keyed->SetKey("egg");
  // Neither the new key nor the language change reaches the disabled label; enabling it catches
  // up.
  LocalizationWraper::OnChangeLanguage();
  EXPECT_EQ(shown, "");
  keyed->SetEnabled(true);
  EXPECT_EQ(shown, "Egg");
}

}  // namespace
}  // namespace eggshelf
