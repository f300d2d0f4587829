#pragma once

#include <string>
#include <vector>

#include "game/dev/keeper/save_container.h"

namespace eggshelf {

/// Copies progress to and from a snapshot.
class SaveProvider {
 public:
  virtual ~SaveProvider() = default;
  virtual SaveValues CreateSave() = 0;
  /// Throws, with nothing written, when any value is unusable.
  virtual void RestoreSave(const SaveValues& data) = 0;
};

/// A provider whose snapshot is some keys of the preferences.
class PreferenceStoreProvider : public SaveProvider {
 public:
  virtual std::vector<std::string> Keys() const = 0;
};

/// This game's provider: the level, the toys, their stickers and walls, hints and settings.
class ZandleSaveProvider : public PreferenceStoreProvider {
 public:
  SaveValues CreateSave() override;
  void RestoreSave(const SaveValues& data) override;
  std::vector<std::string> Keys() const override;
};

}  // namespace eggshelf
