// Faults of a failing disk or of a file system that refuses a call, put into the calls themselves:
// root may do whatever the rights say, and a test cannot pick the file system it runs on.
#pragma once

#include <limits>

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

/// While it lives, a call on the name, or on a name in the folder, fails with the error, the first
/// so many times.
class CallFault {
 public:
  enum class Call {
    kLook,    ///< stat and lstat
    kLink,    ///< link, by the new name
    kRename,  ///< renameat2, by the new name
    kOpen,    ///< fopen
    kClose,   ///< fclose, which still closes the file: a full disk shows when the last bytes go
  };

  CallFault(Call call, const FilePath& where, int error,
            int times = std::numeric_limits<int>::max());
  ~CallFault();
  CallFault(const CallFault&) = delete;
  CallFault& operator=(const CallFault&) = delete;

  /// How often the call was made on those names, failed or not.
  int Calls() const;

 private:
  Call call_ = Call::kLook;
};

}  // namespace eggshelf
