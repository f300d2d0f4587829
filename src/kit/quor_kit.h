#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "kit/quor_kit_game_config.h"

namespace eggshelf {

struct QuorKitConfig;

enum class QKEventLimit { Disabled = 0, Enabled = 1 };
enum class SourceType { Free = 1, Ads = 2 };

struct QKRuntimeInfo {
  std::string version;
  std::string idfa;
  std::string idfv;
  std::string deviceOs;
  std::string deviceModel;
  std::string language;
};

/// The publisher's kit as the game sees it: advertising, analytics, remote configuration, consent
/// and texts. Before `init` everything answers by the default settings.
class QuorKit {
 public:
  using Text = const std::string&;
  using CustomData = std::map<std::string, std::string>;

  static void init(const QuorKitConfig& config);
  static bool isInitialized();
  static QuorKitGameConfig& gameConfig();
  static const QKRuntimeInfo& runtimeInfo();

  /// True: it is showing and `onClose` runs once when it closes. False: `onClose` never runs.
  static bool showInterstitial(Text place, std::function<void()> onClose = {});
  static bool isRewardedAvailable(Text place);
  /// `onClose` runs exactly once, with true only when the reward was earned.
  static void showRewarded(Text place, std::function<void(bool)> onClose);

  static void trackRewardedOffer(Text place, Text extra = "",
                                 QKEventLimit limit = QKEventLimit::Enabled);
  static void trackLevelStarted(int level);
  static void trackLevelStarted(Text tag, int level);
  static void trackLevelCompleted(Text tag, int level, int64_t score, Text extra1);
  static void trackLevelFailed(int level, int64_t score);
  static void trackLevelExtraStarted(Text tag);
  static void trackLevelExtraCompleted(Text tag, int64_t score);
  static void trackLevelExtraFailed(Text tag, int64_t score);
  static void trackChunkStarted(Text name, int sequenceNumber);
  static void trackChunkCompleted();
  static void trackItem(Text item, int ownedItems, SourceType source,
                        const CustomData& customData = {});
  static void trackItemLoss(Text item, int ownedItems, SourceType source,
                            const CustomData& customData = {});
  static void trackEvent(Text name, Text extra1 = "", Text extra2 = "");
  static void trackEvent(Text name, int64_t p1, int64_t p2, Text extra1);
  static void trackEvent(Text name, int64_t p1, int64_t p2, int64_t p3, Text extra1);
  static void trackApplicationLoaded();

  static bool showRateAppPopup();
  static bool showCustomRateAppPopup(bool rate);

  /// The text of `key` with its marks %1 to %5 replaced; empty for an unknown key.
  static std::string getLocalizedString(Text key, Text val1 = "", Text val2 = "", Text val3 = "",
                                        Text val4 = "", Text val5 = "");
  static bool hasLocalizedMessage(Text key);

  static bool GetGdprStatus();
  static std::optional<bool> isGdprApplicable();
  static void revokeGdprConsent();

  /// Answers the address that was opened, or nothing when there is no support page.
  static std::string OpenSupportPage(Text extra);
};

}  // namespace eggshelf
