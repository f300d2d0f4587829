/*
 * Loads the settings, fills in the game's key where they name none, and starts the kit.
 */
#include "kit/quor_kit_app.h"

#include "kit/quor_kit.h"
#include "kit/quor_kit_config.h"

namespace eggshelf {

void QuorKitApp::Start(const std::filesystem::path& configFile) {
  QuorKitConfig config = configFile.empty() ? QuorKitConfig() : LoadQuorKitConfig(configFile);
  if (config.appKey.empty()) config.appKey = kAppKey;
  QuorKit::init(config);
}

// Parts "epic" and "toy" give "ad_rewarded_epic_toy"; no parts give "ad_rewarded".
std::string QuorKitApp::ToRewardKey(const std::vector<std::string>& parts) {
  std::string key = "ad_rewarded";
  for (const std::string& part : parts) key += "_" + part;
  return key;
}

}  // namespace eggshelf
