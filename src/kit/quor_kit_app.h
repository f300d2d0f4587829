#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace eggshelf {

/// Starts the kit for this game, and names the game's advertising placements.
struct QuorKitApp {
  static constexpr const char* kAppKey = "eggshlf";
  static constexpr bool notificationsEnabled = true;

  static constexpr const char* kInterstitialLevelCompleted = "ad_interstitial_level_completed";
  static constexpr const char* kInterstitialLevelFailed = "ad_interstitial_level_failed";
  static constexpr const char* kInterstitialStickerPhaseCompleted =
      "ad_interstitial_sticker_phase_completed";
  static constexpr const char* kInterstitialEggChoosed = "ad_interstitial_egg_choosed";
  static constexpr const char* kInterstitialFightWin = "ad_interstitial_fight_win";
  static constexpr const char* kInterstitialAfterAmazing = "ad_interstitial_after_amazing";
  static constexpr const char* kInterstitialOnNextEgg = "ad_interstitial_on_next_egg";
  static constexpr const char* kRewardedName = "ad_rewarded_name";
  static constexpr const char* kRewardedEpicToy = "ad_rewarded_epic_toy";
  static constexpr const char* kRewardedEpicSticker = "ad_rewarded_epic_sticker";
  static constexpr const char* kRewardedNewCollection = "ad_rewarded_new_collection";
  static constexpr const char* kRewardedFortuneWheel = "ad_rewarded_fortune_wheel";
  static constexpr const char* kRewardedGetX3 = "ad_rewarded_get_x3";
  static constexpr const char* kSoftMoneyPlaceName = "soft_money_place_name";

  /// Call once, before the first scene. An empty path means the defaults; a file that cannot be
  /// read or parsed throws.
  static void Start(const std::filesystem::path& configFile = {});

  static std::string ToRewardKey(const std::vector<std::string>& parts);
};

}  // namespace eggshelf
