#pragma once

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/render/picture.h"
#include "playtest/situation.h"

namespace eggshelf {

/// Draws the start, the middle and the end of every situation to PNG files.
class Shots {
 public:
  /// Situations whose name holds `filmed` are also drawn ten times a second, and so is the
  /// hand-over to the next one.
  Shots(FilePath folder, std::string filmed);

  /// Call it after every frame.
  void Watch(const Situation& now);
  /// Saves the pictures of the situation that is under way.
  void Finish();

 private:
  void Sample();
  void Film();
  void Save(const Picture& picture, std::string_view moment) const;

  FilePath folder_;
  std::string filmed_;
  Situation situation_;
  std::string name_;
  int number_ = 0;
  double began_ = 0;
  std::vector<Picture> samples_;
  Picture latest_;
  size_t sampleCount_ = 0;
  size_t keepEvery_ = 1;
  double filmUntil_ = -1;
  double nextFilmFrame_ = 0;
};

}  // namespace eggshelf
