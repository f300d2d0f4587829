#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kit/quor_kit_game_config.h"

namespace eggshelf {

/// What the kit is started with. Every field can be set by name in the --config file.
struct QuorKitConfig {
  QuorKitGameConfig game;

  // Never logged.
  std::string appKey;
  std::string appSecret;
  std::string promoKey;

  bool internetReachable = true;
  bool rewardedAvailable = true;
  bool interstitialAvailable = false;
  bool gdprApplicable = false;
  bool kitLogging = true;
  std::string language = "en";
  std::string supportUrl;
  std::string catalogueUrl;
  /// Scheme and host of the promotion server: https, or http to loopback. Empty: no promotion.
  std::string promoEndpoint;
  /// The schemes of the publisher's apps that count as installed.
  std::vector<std::string> installedApps;
  /// Not empty: the promotion box shows the in-play advertisement.
  std::string inplay_id;
  int qk_interstitial_popup_delay = 3;  // seconds
  int canvasSortingOrder = 10000;
};

/// The JSON object in `file`, merged over the defaults. Throws an error naming the file when it
/// cannot be read or parsed; a field that is unknown or of the wrong type is only a warning.
QuorKitConfig LoadQuorKitConfig(const std::filesystem::path& file);

}  // namespace eggshelf
