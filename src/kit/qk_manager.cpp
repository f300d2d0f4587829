/*
 * Holds the kit's shared state and passes work on to the provider, the ads manager and the
 * promotion code. Settings arrive once through `Init`; events go to the provider and then to the
 * listeners of `OnTracked`. Sequences run on a node made at first need.
 */
#include "kit/qk_manager.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "engine/scene/scene.h"
#include "kit/ads/ads_manager.h"
#include "kit/built_in_provider.h"
#include "kit/promo/cross_promo.h"

namespace eggshelf {
namespace {

// The game identifies no device and no player.
constexpr const char* kNoIdentifier = "00000000-0000-0000-0000-000000000000";

}  // namespace

QKManager& QKManager::Instance() { return Service<QKManager>(); }

// `config` is declared before `provider`, so it is already constructed when the provider receives
// it; keep that order.
QKManager::QKManager() : provider(std::make_unique<BuiltInProvider>(config)) {
  const SystemInfo system = ReadSystemInfo();
  runtimeInfo = {.version = Application::kVersion,
                 .idfa = kNoIdentifier,
                 .idfv = kNoIdentifier,
                 .deviceOs = system.operatingSystem,
                 .deviceModel = system.deviceModel,
                 .language = system.language};
}

void QKManager::Init(const QuorKitConfig& startConfig) {
  if (std::exchange(started_, true)) return Log("init was called earlier.");
  // The settings must be in place before the promotion starts, since its service reads
  // `promoEndpoint` from them.
  config = startConfig;
  Service<Application>().isInternetReachable = config.internetReachable;
  CrossPromo::Init();
}

void QKManager::TrackEvent(const AnalyticsEvent& event) {
  provider->Track(event);
  OnTracked(event);
}

bool QKManager::ShowInterstitialWithPopup(const std::string& place, int countdown,
                                          const Action& onStart, Action onClose) {
  return AdsManager::ShowInterstitialWithTimerPopUp(place, countdown, onStart, std::move(onClose));
}

void QKManager::Log(const std::string& message) const {
  if (config.kitLogging) eggshelf::Log("[QuorKit] {}", message);
}

Component& QKManager::UIManager() {
  // Created on demand, so a scene must exist by the first call, not when the manager is
  // constructed.
  if (!uiManager_) {
    Node* node = CreateNode("[QuorKit]");
    Scene::Current().KeepOnReload(node);
    uiManager_ = node->Add<Component>();
  }
  return *uiManager_;
}

}  // namespace eggshelf
