#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace eggshelf {

class VideoDecoder;

/// Plays a local video file, silent and looping, into a sprite that an image can show.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  FilePath source;
  int maxSide = 512;  // pixels; a larger video is scaled down

  /// The file could not be opened or decoded; the player has stopped.
  Event<const std::string&> OnError;

  void Play();
  void Stop();
  bool IsPlaying() const { return decoder_ != nullptr; }

  /// Always the same sprite; its picture and size follow the video.
  SpritePtr sprite() const { return sprite_; }

 private:
  void Update() override;
  void Disabled() override { Stop(); }
  void Advance();

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Sprite> sprite_;
  float untilNextPicture_ = 0;
};

}  // namespace eggshelf
