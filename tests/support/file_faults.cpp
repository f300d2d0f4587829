#include "support/file_faults.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace {

using eggshelf::CallFault;
using eggshelf::FilePath;

struct Refusal {
  FilePath where;  ///< A name, or the folder of names.
  int error = 0;
  int times = 0;  ///< Left to fail.
  int calls = 0;
};

struct Faults {
  std::mutex mutex;
  std::string listedFolder;  ///< Empty while no listing fails.
  int entries = 0;
  std::map<DIR*, int> given;  ///< By each open listing of the folder.
  std::map<CallFault::Call, Refusal> refusals;
};

// Built on first use, so it is there even for a file call made while other static objects are
// still being set up.
Faults& TheFaults() {
  static Faults faults;
  return faults;
}

std::string NameOf(int descriptor) {
  char path[4096];
  // `readlink` writes no terminating zero, so the string is built from the returned size. A
  // failure gives an empty name.
  const ssize_t size =
      readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
  return size > 0 ? std::string(path, size) : std::string();
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Whether the call on that name is to fail, with errno set then. Names are taken as they are
/// given, since making sense of them would call the very functions that are standing in.
bool IsRefused(CallFault::Call call, const char* name) {
  Faults& faults = TheFaults();
  const std::lock_guard lock(faults.mutex);
  const auto found = faults.refusals.find(call);
  if (found == faults.refusals.end()) return false;
  const FilePath normal = FilePath(name).lexically_normal();
  // Matches the name itself or a direct child: for `/a/b` that is `/a/b` and `/a/b/c`, but not
  // `/a/b/c/d`.
  if (normal != found->second.where && normal.parent_path() != found->second.where) return false;
  Refusal& refusal = found->second;
  // Counted before `times` is looked at, so calls that pass count too: with `times` 1, two calls
  // give one failure and `Calls()` 2.
  ++refusal.calls;
  if (refusal.times <= 0) return false;
  --refusal.times;
  errno = refusal.error;
  return true;
}

}  // namespace

// Every such call in the program comes here, the standard library's too, and goes on to the
// system's unless it is to fail.
extern "C" dirent* readdir(DIR* listing) {
  static const auto next = Next<dirent*(DIR*)>("readdir");
  Faults& faults = TheFaults();
  {
    const std::lock_guard lock(faults.mutex);
    // The count goes up with each read: with `entries` 2, reads 0 and 1 pass and the third fails,
    // as do all after it. The system's `.` and `..` count as entries.
    if (!faults.listedFolder.empty() && NameOf(dirfd(listing)) == faults.listedFolder &&
        faults.given[listing]++ >= faults.entries) {
      errno = EIO;
      return nullptr;
    }
  }
  return next(listing);
}

extern "C" int closedir(DIR* listing) {
  static const auto next = Next<int(DIR*)>("closedir");
  Faults& faults = TheFaults();
  {
    const std::lock_guard lock(faults.mutex);
    // A later listing may get the same address, and would go on from the old count if this one
    // stayed.
    faults.given.erase(listing);
  }
  return next(listing);
}

extern "C" int stat(const char* name, struct stat* status) noexcept {
  static const auto next = Next<int(const char*, struct stat*)>("stat");
  return IsRefused(CallFault::Call::kLook, name) ? -1 : next(name, status);
}

extern "C" int lstat(const char* name, struct stat* status) noexcept {
  static const auto next = Next<int(const char*, struct stat*)>("lstat");
  return IsRefused(CallFault::Call::kLook, name) ? -1 : next(name, status);
}

extern "C" int link(const char* from, const char* to) noexcept {
  static const auto next = Next<int(const char*, const char*)>("link");
  return IsRefused(CallFault::Call::kLink, to) ? -1 : next(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept {
  static const auto next = Next<int(int, const char*, int, const char*, unsigned)>("renameat2");
  return IsRefused(CallFault::Call::kRename, to) ? -1 : next(fromFolder, from, toFolder, to, flags);
}

extern "C" FILE* fopen(const char* name, const char* mode) {
  static const auto next = Next<FILE*(const char*, const char*)>("fopen");
  return IsRefused(CallFault::Call::kOpen, name) ? nullptr : next(name, mode);
}

extern "C" int fclose(FILE* file) {
  static const auto next = Next<int(FILE*)>("fclose");
  // Looks for a close fault first, so that an ordinary close needs no lookup of its name. The lock
  // ends with the lambda, since `IsRefused` takes it again.
  const bool isWatched = [] {
    Faults& faults = TheFaults();
    const std::lock_guard lock(faults.mutex);
    return faults.refusals.contains(CallFault::Call::kClose);
  }();
  // The name must be read before the file is closed. It comes from the descriptor as an absolute
  // path with links resolved, so the fault has to be given its path in that form.
  const bool isRefused =
      isWatched && IsRefused(CallFault::Call::kClose, NameOf(fileno(file)).c_str());
  // The real close may change errno, so the refusal's error is kept and put back.
  const int error = errno;
  const int closed = next(file);
  if (!isRefused) return closed;
  errno = error;
  return EOF;
}

namespace eggshelf {

ListingFault::ListingFault(const FilePath& folder, int entries) {
  // Resolved to the form that `/proc/self/fd` gives. This comes before the lock, because it may
  // call `stat` or `lstat`, which lock the same mutex.
  const std::string listed = std::filesystem::weakly_canonical(folder).string();
  Faults& faults = TheFaults();
  const std::lock_guard lock(faults.mutex);
  faults.listedFolder = listed;
  faults.entries = entries;
}

ListingFault::~ListingFault() {
  Faults& faults = TheFaults();
  const std::lock_guard lock(faults.mutex);
  faults.listedFolder.clear();
  faults.given.clear();
}

CallFault::CallFault(Call call, const FilePath& where, int error, int times) : call_(call) {
  FilePath normal = where.lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();  // As a trailing separator leaves it.
  Faults& faults = TheFaults();
  const std::lock_guard lock(faults.mutex);
  // There is one refusal for each kind of call, so a new one replaces the old and starts again
  // with no calls counted.
  faults.refusals[call] = {normal, error, times};
}

CallFault::~CallFault() {
  Faults& faults = TheFaults();
  const std::lock_guard lock(faults.mutex);
  faults.refusals.erase(call_);
}

int CallFault::Calls() const {
  Faults& faults = TheFaults();
  const std::lock_guard lock(faults.mutex);
  return faults.refusals.at(call_).calls;
}

}  // namespace eggshelf
