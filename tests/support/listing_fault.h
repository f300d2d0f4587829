// A folder that cannot be listed, as on a failing disk: root lists any folder whatever its rights,
// so the fault is put into the listing itself.
#pragma once

#include "engine/core/files.h"

namespace eggshelf {

/// While it lives, every listing of the folder fails once it has given that many entries.
class ListingFault {
 public:
  explicit ListingFault(const FilePath& folder, int entries = 0);
  ~ListingFault();
  ListingFault(const ListingFault&) = delete;
  ListingFault& operator=(const ListingFault&) = delete;
};

}  // namespace eggshelf
