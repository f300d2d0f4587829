/*
 * Makes the listing of one folder fail by standing in for `readdir` and `closedir`. `ListingFault`
 * sets the folder and the number of entries in a shared record, and its destructor clears them.
 * Reads of other folders go straight on to the system.
 */
#include "support/listing_fault.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Fault {
  std::mutex mutex;
  std::string folder;  ///< Empty while there is no fault.
  int entries = 0;
  std::map<DIR*, int> given;  ///< By each open listing of the folder.
};

Fault& TheFault() {
  static Fault fault;
  return fault;
}

std::string FolderOf(DIR* listing) {
  char path[4096];
  const ssize_t size =
      readlink(fmt::format("/proc/self/fd/{}", dirfd(listing)).c_str(), path, sizeof path);
  // The link's text has no terminating zero, so its length comes from `readlink`; a failure gives
  // an empty string.
  return size > 0 ? std::string(path, size) : std::string();
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Every listing in the program comes here, the standard library's too, and goes on to the system's.
extern "C" dirent* readdir(DIR* listing) {
  static const auto next = Next<dirent*(DIR*)>("readdir");
  Fault& fault = TheFault();
  {
    const std::lock_guard lock(fault.mutex);
    // The count is raised only for the chosen folder. With `entries` 0 the first read fails, with
    // 1 the second.
    if (!fault.folder.empty() && FolderOf(listing) == fault.folder &&
        fault.given[listing]++ >= fault.entries) {
      errno = EIO;
      return nullptr;
    }
  }
  return next(listing);
}

extern "C" int closedir(DIR* listing) {
  static const auto next = Next<int(DIR*)>("closedir");
  Fault& fault = TheFault();
  {
    const std::lock_guard lock(fault.mutex);
    // Forgotten before the real close, after which a new listing may be given the same address.
    fault.given.erase(listing);
  }
  return next(listing);
}

namespace eggshelf {

ListingFault::ListingFault(const FilePath& folder, int entries) {
  Fault& fault = TheFault();
  const std::lock_guard lock(fault.mutex);
  // An open listing is known by its absolute path with links resolved, so the folder is brought
  // into that form to compare equal.
  fault.folder = std::filesystem::weakly_canonical(folder).string();
  fault.entries = entries;
}

ListingFault::~ListingFault() {
  Fault& fault = TheFault();
  const std::lock_guard lock(fault.mutex);
  fault.folder.clear();
  fault.given.clear();
}

}  // namespace eggshelf
