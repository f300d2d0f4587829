#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/save/saved_json.h"

namespace eggshelf {

class IStoredValue {
 public:
  virtual ~IStoredValue() = default;
  virtual void Save() = 0;
  /// Empties the value and its key, so that the next load gives the default.
  virtual void Dispose() = 0;
};

/// Brings a text that an older version stored up to date.
class IDataResolver {
 public:
  virtual ~IDataResolver() = default;
  /// True when it has filled in `resolved`.
  virtual bool Resolve(const std::string& stored, std::string& resolved) = 0;
};

/// Warns, and copies the text under the key to a side key, where no save will overwrite it.
void KeepUnreadable(const std::string& key);

/// The part of `StoredValue` that deals in texts.
class StoredText : public IStoredValue {
 public:
  /// The game's version at this object's last `Save`; empty before it.
  const std::string& Version() const { return version_; }
  /// Whether the text that the load found could not be read, and was set aside.
  bool WasSetAside() const { return wasSetAside_; }

 protected:
  explicit StoredText(std::string key) : key_(std::move(key)) {}

  std::string Read(IDataResolver* resolver) const;
  void Write(std::string text) const;
  void KeepUnreadable() {
    eggshelf::KeepUnreadable(key_);
    wasSetAside_ = true;
  }
  void StampAndLog(const std::string& description);

 private:
  std::string key_;
  std::string version_;
  bool wasSetAside_ = false;
};

/// One value of the save, under one key of the preferences. Change `Value`, then `Save`.
template <class T>
class StoredValue final : public StoredText {
 public:
  StoredValue(std::string key, T defaultValue)
      : StoredText(std::move(key)), Value(std::move(defaultValue)) {
    Load(nullptr);
  }
  StoredValue(std::string key, IDataResolver* dataResolver) : StoredText(std::move(key)) {
    Load(dataResolver);
  }

  T Value{};
  Event<const T&> OnChange;  ///< After each `Save`.

  operator const T&() const { return Value; }

  void Save() override {
    StampAndLog(saved::Describe(Value));
    Write(encoder_.Encode(Version(), Value));
    OnChange(Value);
  }

  void Dispose() override {
    Value = T{};
    Write("");
  }

 private:
  void Load(IDataResolver* resolver) {
    const std::string text = Read(resolver);
    if (text.empty()) return;
    if (std::optional<T> stored = saved::Decode<T>(text)) {
      Value = std::move(*stored);
      encoder_.Prepare(Value);
    } else {
      KeepUnreadable();
    }
  }

  saved::Encoder<T> encoder_;
};

}  // namespace eggshelf
