#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace eggshelf {

struct VideoFrame {
  int width = 0;
  int height = 0;
  float duration = 0.f;       ///< Seconds until the next frame.
  std::vector<uint8_t> rgba;  ///< Top row first.
};

/// Reads the pictures of a local MP4 file in an endless loop. The file is untrusted: it is never
/// taken for a playlist and cannot make the decoder open anything else. Errors are thrown.
class VideoDecoder {
 public:
  /// Larger pictures are scaled down to `maxSide` pixels.
  VideoDecoder(const std::filesystem::path& file, int maxSide);
  ~VideoDecoder();

  /// The next picture; after the last one, the first again.
  const VideoFrame& Next();

 private:
  struct Stream;

  std::unique_ptr<Stream> stream_;
  int maxSide_ = 0;
  VideoFrame frame_;
};

}  // namespace eggshelf
