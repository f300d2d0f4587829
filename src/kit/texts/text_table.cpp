/*
 * Finds a text by loading the language's files into a map once, then searching that map and,
 * failing that, the fallback language's.
 */
#include "kit/texts/text_table.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace eggshelf {
namespace {

constexpr const char* kFallbackLanguage = "en";

void AddTexts(const std::string& file, std::map<std::string, std::string>& texts) try {
  auto added =
      nlohmann::json::parse(*Asset<std::string>(file)).get<std::map<std::string, std::string>>();
  // Merging moves over only the keys not yet present, so the first file wins and the duplicates
  // stay behind in added for the comparison.
  texts.merge(added);
  for (const auto& [key, text] : added) {
    if (texts[key] != text) LogError("{}: another file has a different '{}'", file, key);
  }
} catch (const std::exception& error) {
  LogError("The texts in {} cannot be read: {}", file, error.what());
}

}  // namespace

std::optional<std::string> TextTable::Find(const std::string& language, const std::string& key) {
  const Texts& texts = TextsOf(language);
  if (const auto found = texts.find(key); found != texts.end()) return found->second;
  // The second lookup is for the fallback itself, so a miss there ends the search.
  return language == kFallbackLanguage ? std::nullopt : Find(kFallbackLanguage, key);
}

const TextTable::Texts& TextTable::TextsOf(const std::string& language) {
  // The entry is made before any file is read, so a language without files stays empty and is not
  // looked for again.
  const auto [entry, isNew] = languages_.try_emplace(language);
  if (!isNew) return entry->second;
  for (const std::string& file : AssetKeysUnder("texts/" + language)) AddTexts(file, entry->second);
  return entry->second;
}

}  // namespace eggshelf
