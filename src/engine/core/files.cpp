#include "engine/core/files.h"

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
  const std::string temporary = fmt::format("{}.{}{}", path.string(), gettid(), kUnfinished);
  FILE* file = std::fopen(temporary.c_str(), "wb");
  const bool written =
      file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1);
  const bool closed = file && std::fclose(file) == 0;
  if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return;
  const std::string reason = std::strerror(errno);
  std::remove(temporary.c_str());
  throw Error("cannot write {}: {}", path.string(), reason);
}

bool IsUnfinishedWrite(const FilePath& path) {
  const std::string thread = path.stem().extension().string();  // Of "<name>.<thread>.tmp".
  return path.extension() == kUnfinished && thread.size() > 1 &&
         thread.find_first_not_of("0123456789", 1) == std::string::npos;
}

FilePath ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace eggshelf
