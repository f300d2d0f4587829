/*
 * Decodes the video stream of an MP4 file with FFmpeg, one picture per call, and scales each to
 * RGBA. The nested stream owns the FFmpeg objects and feeds packets to the decoder until a picture
 * comes out; at the end of the file the decoder seeks back and goes on. FFmpeg's error codes
 * become exceptions on the way.
 */
#include "engine/net/video_decoder.h"

#include <algorithm>

#include "engine/core/error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace eggshelf {
namespace {

constexpr int64_t kMaxPixels = 4096 * 4096;
constexpr double kDefaultFrameRate = 30;
constexpr double kMaxFrameRate = 120;
constexpr int kScalerPadding = 64;  // bytes; the scaler writes whole vectors

// FFmpeg reports failure as a negative number. Other results pass through, so a call that returns
// something useful, such as a stream index, can be wrapped in place.
int Checked(int result, const char* what) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, reason, sizeof reason);
  throw Error("{}: {}", what, reason);
}

}  // namespace

struct VideoDecoder::Stream {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* picture = av_frame_alloc();
  int index = 0;

  // Each of these calls accepts null, so this also cleans up after an `Open` that threw halfway.
  ~Stream() {
    av_frame_free(&picture);
    av_packet_free(&packet);
    sws_freeContext(scaler);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  void Open(const std::filesystem::path& file) {
    // Naming the container stops the library from guessing it from the content, which is how a
    // playlist would get to name other files.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const std::string address = "file:" + file.string();
    const int opened =
        avformat_open_input(&format, address.c_str(), av_find_input_format("mp4"), &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike, before `Checked` can throw.
    av_dict_free(&options);
    Checked(opened, "Cannot open the video");

    const AVCodec* decoder = nullptr;
    index = Checked(av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0),
                    "No playable video stream");
    codec = avcodec_alloc_context3(decoder);
    Checked(avcodec_parameters_to_context(codec, format->streams[index]->codecpar),
            "Bad video stream");
    // Limits the area, not the sides, and must be in place before the decoder sees any data.
    codec->max_pixels = kMaxPixels;
    Checked(avcodec_open2(codec, decoder, nullptr), "Cannot start the decoder");
  }

  /// False at the end of the file.
  bool Decode() {
    // A decoder may want several packets before it gives a picture: EAGAIN means that it needs
    // more input, so the loop feeds it one packet and asks again.
    for (;;) {
      const int received = avcodec_receive_frame(codec, picture);
      if (received == AVERROR_EOF) return false;
      if (received != AVERROR(EAGAIN)) return Checked(received, "Damaged video") == 0;
      const bool ended = av_read_frame(format, packet) < 0;
      const bool wanted = ended || packet->stream_index == index;
      // Packets of other streams, such as sound, are dropped. A null packet tells the decoder that
      // no more will come; it then hands out the pictures it still holds and afterwards reports
      // EOF.
      const int sent = wanted ? avcodec_send_packet(codec, ended ? nullptr : packet) : 0;
      av_packet_unref(packet);
      Checked(sent, "Damaged video");
    }
  }

  void Rewind() {
    Checked(av_seek_frame(format, index, 0, AVSEEK_FLAG_BACKWARD), "Cannot rewind the video");
    // Once drained, the decoder takes no more packets until it is flushed.
    avcodec_flush_buffers(codec);
  }

  float FrameDuration() const {
    // An unknown rate is stored as 0/0 and gives NaN, which fails the `> 0` test and so falls back
    // to the default. A rate of 240 is cut to 120.
    const double rate = av_q2d(format->streams[index]->avg_frame_rate);
    return static_cast<float>(1 / (rate > 0 ? std::min(rate, kMaxFrameRate) : kDefaultFrameRate));
  }
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file, int maxSide)
    : stream_(std::make_unique<Stream>()), maxSide_(maxSide) {
  av_log_set_level(AV_LOG_QUIET);
  stream_->Open(file);
}

VideoDecoder::~VideoDecoder() = default;

// The result refers to a buffer that the next call overwrites.
const VideoFrame& VideoDecoder::Next() {
  if (!stream_->Decode()) {
    stream_->Rewind();
    // A second failure straight after rewinding means that there is nothing to loop over; trying
    // on would never end.
    if (!stream_->Decode()) throw Error("The video has no pictures");
  }
  const AVFrame& picture = *stream_->picture;
  // Counting `maxSide_` among the sides prevents enlarging. With 512, a 1920x1080 picture becomes
  // 512x288, while 320x240 stays as it is.
  const int longest = std::max({picture.width, picture.height, maxSide_});
  frame_.width = std::max(1, picture.width * maxSide_ / longest);
  frame_.height = std::max(1, picture.height * maxSide_ / longest);
  frame_.duration = stream_->FrameDuration();
  // Reuses the scaler while sizes and format stay the same, and otherwise frees it and makes
  // another. The old pointer must therefore always be replaced by the result.
  stream_->scaler = sws_getCachedContext(
      stream_->scaler, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
      frame_.width, frame_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!stream_->scaler) throw Error("The video's pixel format is not supported");

  const int stride = frame_.width * 4;
  const size_t bytes = static_cast<size_t>(stride) * frame_.height;
  frame_.rgba.resize(bytes + kScalerPadding);
  uint8_t* const planes[4] = {frame_.rgba.data()};
  const int strides[4] = {stride};
  sws_scale(stream_->scaler, picture.data, picture.linesize, 0, picture.height, planes, strides);
  // Cuts the padding off again; the capacity stays, so the next picture of this size needs no
  // allocation.
  frame_.rgba.resize(bytes);
  return frame_;
}

}  // namespace eggshelf
