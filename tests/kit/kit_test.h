#pragma once

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "kit/qk_manager.h"
#include "kit/quor_kit_app.h"
#include "support/touch_test.h"

namespace eggshelf {

/// A world with a data folder, whose kit is started from a configuration file.
class KitTest : public TouchTest {
 protected:
  void StartKit(std::string_view json = "{}") {
    Service<Preferences>().Open(TempFolder());
    events.clear();
    QKManager::Instance().OnTracked.Subscribe(
        &listener, [this](const AnalyticsEvent& event) { events.push_back(event); });
    WriteFile(TempFolder() / "config.json", json);
    QuorKitApp::Start(TempFolder() / "config.json");
  }

  /// The events so far, each as "name|extra1|extra2".
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : std::exchange(events, {})) {
      lines.push_back(fmt::format("{}|{}|{}", event.name, event.extra1, event.extra2));
    }
    return lines;
  }

  Object listener;
  std::vector<AnalyticsEvent> events;
};

}  // namespace eggshelf
