#pragma once

#include "engine/core/files.h"
#include "engine/storage/preferences_file.h"

namespace eggshelf {

/// Every key and text that has been committed in a data folder on which no game is running.
inline PreferencesFile::Values StoredSave(const FilePath& folder) {
  return PreferencesFile(folder).Load();
}

}  // namespace eggshelf
