#include "engine/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/error.h"

namespace eggshelf {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

constexpr std::string_view kUnfinished = ".tmp";

File Open(const FilePath& path) { return File(std::fopen(path.c_str(), "rb"), std::fclose); }

[[noreturn]] void FailToRead(const FilePath& path) {
  throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
}

/// Of this thread, so that two threads never write one temporary.
std::string TemporaryOf(const FilePath& path) {
  return fmt::format("{}.{}{}", path.string(), gettid(), kUnfinished);
}

/// Writes the bytes to a file of that name, or to the one there when `mode` allows it. False,
/// with errno set, on failure.
bool Write(const std::string& name, std::string_view bytes, const char* mode) {
  FILE* file = std::fopen(name.c_str(), mode);
  const bool written =
      file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1);
  return file && std::fclose(file) == 0 && written;
}

[[noreturn]] void FailToWrite(const FilePath& path, const std::string& temporary) {
  const std::string reason = std::strerror(errno);
  std::remove(temporary.c_str());
  throw Error("cannot write {}: {}", path.string(), reason);
}

/// Gives the file a second name where no file is. False, with errno set, when it cannot.
bool AddName(const std::string& name, const FilePath& path) {
  if (link(name.c_str(), path.c_str()) == 0) return true;
  if (errno != EPERM && errno != EOPNOTSUPP) return false;
  // A file system without links still renames without replacing, though with no second name.
  return renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

std::string ReadFile(const FilePath& path) {
  const File file = Open(path);
  if (!file) FailToRead(path);
  // Taken in one piece when the size is known, so that a large file is never copied as it grows.
  std::string bytes;
  struct stat status {};
  if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    bytes.resize(status.st_size);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  }
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
    bytes.append(block, count);
  }
  if (std::ferror(file.get())) FailToRead(path);
  return bytes;
}

std::string ReadFile(const FilePath& path, size_t offset, size_t size) {
  const File file = Open(path);
  std::string bytes(size, '\0');
  if (!file || std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fread(bytes.data(), 1, size, file.get()) != size) {
    if (file && !std::ferror(file.get())) throw Error("{} is shorter than it was", path.string());
    FailToRead(path);
  }
  return bytes;
}

void WriteFile(const FilePath& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a missing folder.
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::string temporary = TemporaryOf(path);
  if (!Write(temporary, bytes, "wb") || std::rename(temporary.c_str(), path.c_str()) != 0) {
    FailToWrite(path, temporary);
  }
}

std::optional<FilePath> WriteNewFile(const FilePath& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a missing folder.
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::string temporary = TemporaryOf(path);
  if (!Write(temporary, bytes, "wbx")) {
    if (errno == EEXIST) return std::nullopt;  // Then nothing was opened, so nothing is removed.
    FailToWrite(path, temporary);
  }
  if (AddName(temporary, path)) return temporary;
  if (errno != EEXIST) FailToWrite(path, temporary);
  std::remove(temporary.c_str());
  return std::nullopt;
}

bool IsUnfinishedWrite(const FilePath& path) {
  const std::string thread = path.stem().extension().string();  // Of "<name>.<thread>.tmp".
  return path.extension() == kUnfinished && thread.size() > 1 &&
         thread.find_first_not_of("0123456789", 1) == std::string::npos;
}

FilePath TargetOf(const FilePath& temporary) {
  return temporary.parent_path() / temporary.stem().stem();
}

std::optional<std::vector<FilePath>> ListFolder(const FilePath& folder) {
  using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;
  const Folder listing(opendir(folder.c_str()), closedir);
  if (!listing) return errno == ENOENT ? std::optional(std::vector<FilePath>()) : std::nullopt;
  std::vector<FilePath> paths;
  while (true) {
    errno = 0;
    const dirent* entry = readdir(listing.get());
    if (!entry) return errno == 0 ? std::optional(std::move(paths)) : std::nullopt;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") paths.push_back(folder / name);
  }
}

FilePath ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace eggshelf
