#pragma once

#include <chrono>
#include <string_view>

#include "engine/scene/component.h"

namespace eggshelf {

class Image;

/// Prepares all that the first level needs behind the loading bar, starts the game and goes.
class GameInit : public Component {
 public:
  Ref<Image> loadingBar;

  /// Sets how full the bar is shown, from 0 to 1.
  void Fill(float amount);
  /// Sets how full it is to become; it gets there at one bar a second.
  void SetLoading(float share);

 private:
  void Started() override;
  void Update() override;

  Sequence Initialize();
  Sequence BakeShaders();
  void LogLoading(std::string_view message) const;

  float fillValue_ = 0;
  float loadedPercentage_ = 0;
  std::chrono::steady_clock::time_point began_;
};

}  // namespace eggshelf
