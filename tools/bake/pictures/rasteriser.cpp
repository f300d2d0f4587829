/*
 * Draws SVG text into a texture by running rsvg-convert and decoding the PNG it writes.
 * ConvertToPng ties three memory files to the program's input, output and error streams, waits for
 * it to end and then reads them; RasteriseSvg checks the size and turns the rows over. BleedColors
 * works separately, in place, on a texture of four bytes per pixel.
 */
#include "bake/pictures/rasteriser.h"

#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "bake/bake_job.h"

namespace eggshelf {
namespace {

// Stands in for a pipe, and unlike one never fills up.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes = {}) : descriptor_(memfd_create("svg", MFD_CLOEXEC)) {
    // Unlike write, pwrite leaves the offset at 0, where the program starts reading. A failed
    // memfd_create also ends here, as its -1 cannot be written to.
    if (pwrite(descriptor_, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
      throw Error("cannot make a file in memory: {}", std::strerror(errno));
    }
  }
  ~MemoryFile() { close(descriptor_); }
  // A copy would close the same descriptor twice.
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int descriptor() const { return descriptor_; }
  std::string Contents() const {
    // Seeking moves the offset that the child shares, so this is for after it has ended. A failed
    // read gives an empty string.
    std::string bytes(lseek(descriptor_, 0, SEEK_END), '\0');
    bytes.resize(std::max<ssize_t>(0, pread(descriptor_, bytes.data(), bytes.size(), 0)));
    return bytes;
  }

 private:
  int descriptor_ = -1;
};

std::string ConvertToPng(const std::string& svg, int width, int height) {
  const MemoryFile input(svg), output, complaints;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The duplicates stay open in the new program, while the originals close by their MFD_CLOEXEC
  // flag.
  posix_spawn_file_actions_adddup2(&files, input.descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, output.descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, complaints.descriptor(), STDERR_FILENO);
  std::string words[] = {"rsvg-convert", fmt::format("--width={}", width),
                         fmt::format("--height={}", height)};
  char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
  pid_t process = 0;
  const int failure = posix_spawnp(&process, arguments[0], &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  // The spawn returns its error number directly instead of setting errno.
  if (failure) throw Error("cannot run rsvg-convert: {}", std::strerror(failure));

  int status = 0;
  // Any status but 0 is a failure, be it an exit code or a signal.
  if (waitpid(process, &status, 0) != process || status != 0) {
    throw BakeError("cannot be drawn: " + complaints.Contents());
  }
  return output.Contents();
}

}  // namespace

Texture RasteriseSvg(const std::string& svg, int width, int height) {
  const std::string png = ConvertToPng(svg, width, height);
  Texture texture;
  const std::unique_ptr<uint8_t, void (*)(void*)> rows(
      stbi_load_from_memory(reinterpret_cast<const uint8_t*>(png.data()), png.size(),
                            &texture.width, &texture.height, nullptr, 4),
      stbi_image_free);
  if (!rows || texture.width != width || texture.height != height) {
    throw BakeError("rsvg-convert gave no picture of the right size");
  }
  const size_t stride = 4 * width;
  // The last row goes first, so the texture starts at the picture's bottom.
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = rows.get() + y * stride;
    texture.pixels.insert(texture.pixels.end(), row, row + stride);
  }
  return texture;
}

void BleedColors(Texture& texture) {
  // Below this alpha too few bits of a colour survive the drawing to be trusted.
  constexpr uint8_t kFaint = 4;
  const int width = texture.width;
  const int count = width * texture.height;
  std::vector<bool> hasColor(count);
  std::vector<int> spreading;
  for (int i = 0; i < count; ++i) {
    hasColor[i] = texture.pixels[4 * i + 3] >= kFaint;
    if (hasColor[i]) spreading.push_back(i);
  }
  // A breadth-first walk: pixels with a colour start it, and each filled one joins the end, so
  // colours spread evenly from the nearest. It goes by index because the list grows meanwhile.
  for (size_t next = 0; next < spreading.size(); ++next) {
    const int from = spreading[next];
    const int x = from % width;
    // Left and right need a test of x, or they would wrap into the next row; above and below are
    // caught by the range test.
    for (int to :
         {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
      if (to < 0 || to >= count || hasColor[to]) continue;
      // Three bytes only, so the alpha stays as drawn.
      std::copy_n(&texture.pixels[4 * from], 3, &texture.pixels[4 * to]);
      hasColor[to] = true;
      spreading.push_back(to);
    }
  }
}

}  // namespace eggshelf
