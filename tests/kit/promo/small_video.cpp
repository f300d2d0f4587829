/*
 * Encodes five small grey pictures with FFmpeg into "made.mp4" in the given folder, leaves the
 * file there and returns its bytes. One frame and one packet are reused for all pictures.
 */
#include "kit/promo/small_video.h"

#include <cstring>

#include "engine/core/error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace eggshelf {

std::string MakeSmallVideo(const FilePath& scratchFolder) {
  constexpr int kSide = 48, kPictures = 5, kRate = 10;
  const FilePath file = scratchFolder / "made.mp4";
  // FFmpeg reports failure by a negative result, which becomes an exception here.
  const auto must = [](int result) {
    if (result < 0) throw Error("the test's video cannot be made ({})", result);
  };

  AVFormatContext* format = nullptr;
  must(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()));
  AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
  AVFrame* picture = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  picture->width = picture->height = codec->width = codec->height = kSide;
  picture->format = codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->time_base = {1, kRate};
  // MP4 keeps the codec's setup data in the file's header, so the encoder must supply it apart
  // from the pictures, before the parameters are copied to the stream.
  codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  must(avcodec_open2(codec, nullptr, nullptr));
  must(av_frame_get_buffer(picture, 0));
  AVStream* stream = avformat_new_stream(format, nullptr);
  must(avcodec_parameters_from_context(stream->codecpar, codec));
  must(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE));
  must(avformat_write_header(format, nullptr));

  for (int i = 0; i < kPictures; ++i) {
    // The encoder may still refer to the last picture's buffer, which must not be overwritten.
    must(av_frame_make_writable(picture));
    std::memset(picture->data[0], 20 + i * 50, picture->linesize[0] * kSide);
    // 128 is neutral colour. These planes have half the rows, 24 of 48.
    for (int plane : {1, 2})
      std::memset(picture->data[plane], 128, picture->linesize[plane] * kSide / 2);
    picture->pts = i;
    must(avcodec_send_frame(codec, picture));
    // Without reordered pictures each one gives its packet at once, so no flush is needed at the
    // end.
    must(avcodec_receive_packet(codec, packet));
    packet->duration = 1;
    // Writing the header may have changed the stream's time base, so times in tenths of a second
    // are converted.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    must(av_interleaved_write_frame(format, packet));
  }

  // The trailer holds the index needed for playing, and closing writes out what is still buffered;
  // both must precede the reading.
  must(av_write_trailer(format));
  avio_closep(&format->pb);
  av_packet_free(&packet);
  av_frame_free(&picture);
  avcodec_free_context(&codec);
  avformat_free_context(format);
  return ReadFile(file);
}

}  // namespace eggshelf
