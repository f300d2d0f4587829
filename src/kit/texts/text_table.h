#pragma once

#include <map>
#include <optional>
#include <string>

namespace eggshelf {

/// Texts by language and key. A language is a folder of assets/texts with JSON files, each an
/// object of key to text; what it lacks is taken from English. A language is read when it is first
/// asked for.
class TextTable {
 public:
  std::optional<std::string> Find(const std::string& language, const std::string& key);

 private:
  using Texts = std::map<std::string, std::string>;

  const Texts& TextsOf(const std::string& language);

  std::map<std::string, Texts> languages_;
};

}  // namespace eggshelf
