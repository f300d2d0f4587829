#pragma once

#include <memory>

#include "engine/core/event.h"
#include "kit/kit_provider.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_config.h"

namespace eggshelf {

class Component;

/// The kit's state behind the `QuorKit` facade: its settings and its provider.
class QKManager {
 public:
  static constexpr int kVersion = 100;

  static QKManager& Instance();
  QKManager();

  void Init(const QuorKitConfig& startConfig);
  bool IsInitialized() const { return started_ && provider->IsReady(); }

  /// The one way into analytics.
  void TrackEvent(const AnalyticsEvent& event);
  Event<const AnalyticsEvent&> OnTracked;

  /// An interstitial after a countdown of whole seconds. False when none is ready, and then neither
  /// action runs.
  static bool ShowInterstitialWithPopup(const std::string& place, int countdown,
                                        const Action& onStart, Action onClose);

  /// The kit's own log, which is written only when the setting `kitLogging` is on.
  void Log(const std::string& message) const;

  /// Runs the kit's sequences, on a node that outlives every reload.
  Component& UIManager();

  QuorKitConfig config;
  QKRuntimeInfo runtimeInfo;
  std::unique_ptr<KitProvider> provider;

  /// The stage of the level that has been reported as started and not yet as completed.
  struct {
    std::string name;
    int sequenceNumber = 0;
  } chunk;

 private:
  bool started_ = false;
  Ref<Component> uiManager_;
};

}  // namespace eggshelf
