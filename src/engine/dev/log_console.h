#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace eggshelf {

class DevGui;

/// Keeps the last lines of the log and shows them on the screen.
class LogConsole : public Component {
 public:
  static constexpr size_t kMaxLines = 300;

  LogConsole();

  Event<bool> OnVisibilityChanged;

  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool IsVisible() const { return visible_; }

 private:
  struct Line {
    LogLevel level = LogLevel::Info;
    std::string text;
  };

  void Created() override;
  void SetVisible(bool visible);
  void Keep(LogLevel level, std::string_view text);
  void Clear();
  void DrawPanel(DevGui& gui);

  bool visible_ = false;
  std::mutex mutex_;  // Loading threads log too.
  std::deque<Line> lines_;
  LogSink sink_;
};

}  // namespace eggshelf
