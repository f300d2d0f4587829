#include "engine/core/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/error.h"

namespace eggshelf {

std::string ReadFile(const FilePath& path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  std::string bytes;
  if (file) {
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
      bytes.append(block, count);
    }
  }
  if (!file || std::ferror(file.get())) {
    throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
  }
  return bytes;
}

void WriteFile(const FilePath& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a missing folder.
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::string temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  FILE* file = std::fopen(temporary.c_str(), "wb");
  const bool written =
      file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1);
  const bool closed = file && std::fclose(file) == 0;
  if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return;
  const std::string reason = std::strerror(errno);
  std::remove(temporary.c_str());
  throw Error("cannot write {}: {}", path.string(), reason);
}

FilePath ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace eggshelf
