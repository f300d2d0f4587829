/*
 * Shows a video by copying decoded pictures into one texture that its sprite keeps for good. A
 * decoder exists only while playing: `Play` makes it through `Advance`, updates count down to the
 * next picture, and stopping or an error drops it.
 */
#include "engine/net/video_player.h"

#include "engine/net/video_decoder.h"
#include "engine/scene/time.h"

namespace eggshelf {

VideoPlayer::VideoPlayer()
    : texture_(std::make_shared<Texture>(
          Texture{.width = 1, .height = 1, .pixels = {0, 0, 0, 255}, .mipmaps = false})),
      sprite_(std::make_shared<Sprite>(Sprite{.name = "video", .texture = texture_, .size{1, 1}})) {
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  Stop();
  untilNextPicture_ = 0;
  Advance();
}

void VideoPlayer::Stop() { decoder_.reset(); }

void VideoPlayer::Update() {
  if (!IsPlaying()) return;
  // One picture a frame at most: a heavy video plays slowly rather than slowing the game.
  untilNextPicture_ = std::max(untilNextPicture_, 0.f) - Time::RealDelta();
  if (untilNextPicture_ <= 0) Advance();
}

void VideoPlayer::Advance() try {
  if (!decoder_) decoder_ = std::make_unique<VideoDecoder>(source, maxSide);
  const VideoFrame& frame = decoder_->Next();
  // Adding keeps the rhythm: if the countdown ended at -0.01 and the picture lasts 0.04, the next
  // is due in 0.03.
  untilNextPicture_ += frame.duration;

  const int row = frame.width * 4;
  texture_->width = frame.width;
  texture_->height = frame.height;
  texture_->pixels.resize(frame.rgba.size());
  for (int y = 0; y < frame.height; ++y) {
    // Turns the picture over, since the texture's rows run the other way: of three rows, row 0
    // goes to row 2.
    std::copy_n(&frame.rgba[y * row], row, &texture_->pixels[(frame.height - 1 - y) * row]);
  }
  ++texture_->revision;
  sprite_->size = {frame.width, frame.height};
} catch (const std::exception& error) {
  // Stopping first lets a listener call `Play` again without having the new decoder dropped
  // afterwards.
  Stop();
  OnError(error.what());
}

}  // namespace eggshelf
