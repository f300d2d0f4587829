/*
 * Answers the kit's requests locally, from the settings, the stored preferences and the text
 * table. Tracked events go to a log file, and ads are cards created in the scene, one at a time.
 * The settings are held by reference and read on each call, so a changed value counts from the
 * next call on.
 */
#include "kit/built_in_provider.h"

#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "kit/ads/house_card.h"
#include "kit/quor_kit_assets.h"
#include "kit/quor_kit_config.h"

namespace eggshelf {
namespace {

constexpr const char* kConsentKey = "kitConsent";
// Only a refusal is stored; a missing or different value counts as consent.
constexpr const char* kRevoked = "revoked";

/// Opens a page of the publisher's and answers its address; nothing when none is set.
std::string OpenPage(std::string address, const char* key, const std::string& value) {
  if (address.empty()) return {};
  // An empty value leaves the address without the parameter.
  if (!value.empty()) address = url::WithQuery(address, key, value);
  return Service<Application>().OpenUrl(address) ? address : "";
}

}  // namespace

void BuiltInProvider::Track(const AnalyticsEvent& event) {
  const std::filesystem::path& folder = Service<Application>().dataFolder;
  // Without a data folder or without consent the event is dropped, not kept for later.
  if (!folder.empty() && HasConsent()) analytics_.Append(folder, event, Time::RealNow());
}

bool BuiltInProvider::IsAdReady(AdKind kind, const std::string&) const {
  // A card on screen blocks both kinds, since card_ can follow only one. A card already marked for
  // destruction no longer counts.
  if (card_ && !card_->IsDoomed()) return false;
  return kind == AdKind::Rewarded ? config_.rewardedAvailable : config_.interstitialAvailable;
}

void BuiltInProvider::ShowAd(AdKind kind, const std::string&, std::function<void(bool)> onClose) {
  const QuorKitAssets& assets = QuorKitAssets::Instance();
  const Template& look = kind == AdKind::Rewarded ? assets.rewardedCard : assets.interstitialCard;
  // Without a template a bare card is made, which has no button and closes when its time is up.
  card_ = look ? Instantiate(look)->Get<HouseCard>() : CreateNode("House card")->Add<HouseCard>();
  card_->onClose = std::move(onClose);
  // A reload during the ad would otherwise take the card away before it could run onClose.
  Scene::Current().KeepOnReload(card_->node());
}

// The box's own picture is the house advertisement.
void BuiltInProvider::ShowInPlay(Node* box) { box->SetActive(true); }
void BuiltInProvider::HideInPlay(Node* box) { box->SetActive(false); }

std::optional<std::string> BuiltInProvider::FindText(const std::string& key) {
  return texts_.Find(config_.language, key);
}

bool BuiltInProvider::IsConsentApplicable() const { return config_.gdprApplicable; }

bool BuiltInProvider::HasConsent() const {
  // Where consent does not apply, an earlier stored refusal is ignored.
  return !IsConsentApplicable() || Service<Preferences>().GetString(kConsentKey) != kRevoked;
}

void BuiltInProvider::RevokeConsent() {
  if (IsConsentApplicable()) Service<Preferences>().SetString(kConsentKey, kRevoked);
}

std::string BuiltInProvider::OpenSupportPage(const std::string& extra) {
  return OpenPage(config_.supportUrl, "extra", extra);
}

void BuiltInProvider::ShowCatalogue(const std::string&, const std::string& params) {
  OpenPage(config_.catalogueUrl, "params", params);
}

bool BuiltInProvider::IsAppInstalled(const std::string& scheme) const {
  // The scheme must equal an entry exactly, including upper and lower case.
  return std::ranges::count(config_.installedApps, scheme) > 0;
}

}  // namespace eggshelf
