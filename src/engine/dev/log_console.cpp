/*
 * Collects log lines through a sink and draws them in a DevGui panel while visible. Lines can
 * arrive on other threads, so Keep, Clear and the drawing loop share a mutex.
 */
#include "engine/dev/log_console.h"

#include "engine/dev/dev_gui.h"

namespace eggshelf {
namespace {

constexpr Rect kArea{{16, 16}, {kScreenSize.x - 16, kScreenSize.y * 0.55f}};
constexpr size_t kMaxLineLength = 2000;

Color ColorOf(LogLevel level) {
  return level == LogLevel::Error     ? Rgb(0xff7b7b)
         : level == LogLevel::Warning ? Rgb(0xffd45e)
                                      : kWhite;
}

}  // namespace

// `sink_` is the last member declared, so the mutex and the lines exist before it and outlive it.
LogConsole::LogConsole()
    : sink_([this](LogLevel level, std::string_view text) { Keep(level, text); }) {}

void LogConsole::Created() { DevGui::Instance().OnGui.Subscribe(this, &LogConsole::DrawPanel); }

void LogConsole::SetVisible(bool visible) {
  // Showing a console that is already visible raises no event.
  if (std::exchange(visible_, visible) != visible) OnVisibilityChanged(visible);
}

void LogConsole::Keep(LogLevel level, std::string_view text) {
  const std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text.substr(0, kMaxLineLength))});
  if (lines_.size() > kMaxLines) lines_.pop_front();
}

void LogConsole::Clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
}

void LogConsole::DrawPanel(DevGui& gui) {
  if (!visible_) return;
  gui.Panel("Log", kArea, [&] {
    gui.ButtonRow({{"Clear", [this] { Clear(); }}, {"Hide", [this] { Hide(); }}});
    gui.ScrollView(true, [&] {
      // Taken only after ButtonRow has run: its Clear locks the same mutex, which is not
      // recursive.
      const std::lock_guard lock(mutex_);
      for (const Line& line : lines_) gui.Text(line.text, ColorOf(line.level));
    });
  });
}

}  // namespace eggshelf
