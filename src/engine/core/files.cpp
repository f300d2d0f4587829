#include "engine/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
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

/// Writes the bytes to the open file and closes it. False, with errno set, on failure.
bool Fill(FILE* file, std::string_view bytes) {
  const bool isWritten = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  const int error = errno;
  const bool isClosed = std::fclose(file) == 0;
  if (isClosed && !isWritten) errno = error;
  return isClosed && isWritten;
}

/// Writes the bytes to a file of that name, or to the one there when `mode` allows it. False,
/// with errno set, on failure.
bool Write(const std::string& name, std::string_view bytes, const char* mode) {
  FILE* file = std::fopen(name.c_str(), mode);
  return file && Fill(file, bytes);
}

/// Raises the error of a write that failed, once the files that it made are gone.
[[noreturn]] void FailToWrite(const FilePath& path, std::initializer_list<std::string> made) {
  const std::string reason = std::strerror(errno);
  for (const std::string& name : made) std::remove(name.c_str());
  throw Error("cannot write {}: {}", path.string(), reason);
}

/// Whether a failed look says only that the name is not there.
bool IsNotThere(int error) { return error == ENOENT || error == ENOTDIR; }

/// Gives the written temporary the name `path`, where no file has it, by the first means that the
/// file system allows. Nothing when the name is taken.
std::optional<NewFile> Name(const std::string& temporary, const FilePath& path,
                            std::string_view bytes) {
  if (link(temporary.c_str(), path.c_str()) == 0) return NewFile{true, temporary};
  if (errno == EEXIST) return std::nullopt;
  // A file system without links may still rename without replacing, though with no second name,
  if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
    return NewFile{true, {}};
  }
  if (errno == EEXIST) return std::nullopt;
  // and any file system makes a file only where none is.
  FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file && errno == EEXIST) return std::nullopt;
  if (!file) FailToWrite(path, {temporary});
  if (!Fill(file, bytes)) FailToWrite(path, {path.string(), temporary});
  std::remove(temporary.c_str());
  return NewFile{true, {}};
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
    FailToWrite(path, {temporary});
  }
}

NewFile WriteNewFile(const FilePath& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a missing folder.
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::string temporary = TemporaryOf(path);
  if (!Write(temporary, bytes, "wbx")) {
    if (errno == EEXIST) return {};  // Then nothing was opened, so nothing is removed.
    FailToWrite(path, {temporary});
  }
  if (const std::optional<NewFile> written = Name(temporary, path, bytes)) return *written;
  std::remove(temporary.c_str());
  return {};
}

bool IsThere(const FilePath& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0) return true;
  if (IsNotThere(errno)) return false;
  throw Error("cannot look for {}: {}", path.string(), std::strerror(errno));
}

std::optional<bool> AreOneFile(const FilePath& first, const FilePath& second) {
  struct stat one {};
  struct stat other {};
  if (lstat(first.c_str(), &one) != 0 || lstat(second.c_str(), &other) != 0) {
    return IsNotThere(errno) ? std::optional(false) : std::nullopt;
  }
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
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
