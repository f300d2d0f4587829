/*
 * Moves one key's text between the preferences and a `StoredValue`, which reads it while being
 * constructed and writes it at each save. A text that cannot be decoded is copied to a side key
 * before a later save can replace it.
 */
#include "game/save/stored_value.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace eggshelf {

std::string StoredText::Read(IDataResolver* resolver) const {
  std::string stored = Service<Preferences>().GetString(key_);
  std::string resolved;
  if (!resolver || !resolver->Resolve(stored, resolved)) return stored;
  Log("Resolved from: {} to: {}", stored, resolved);
  return resolved;
}

void StoredText::Write(std::string text) const {
  Service<Preferences>().SetString(key_, std::move(text));
}

void KeepUnreadable(const std::string& key) {
  Preferences& preferences = Service<Preferences>();
  const std::string text = preferences.GetString(key);
  std::string sideKey = key + ".unreadable";
  // An unset side key reads as `text`, so the loop stops at a free key or one that already holds
  // this text; different texts kept earlier stay untouched.
  for (int number = 2; preferences.GetString(sideKey, text) != text; ++number) {
    sideKey = fmt::format("{}.unreadable{}", key, number);
  }
  preferences.SetString(sideKey, text);
  LogWarning("The saved \"{}\" cannot be read and starts afresh; its text is kept under \"{}\"",
             key, sideKey);
}

// Has to run before the value is encoded, because `Save` passes the version set here to the
// encoder.
void StoredText::StampAndLog(const std::string& description) {
  version_ = Application::kVersion;
  Log("Save:  v. {} {} = {}", version_, key_, description);
}

}  // namespace eggshelf
