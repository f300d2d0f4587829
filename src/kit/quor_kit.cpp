/*
 * Turns the game's static calls into work for the kit behind them. Advertising goes to
 * `AdsManager`, consent, texts and rating to the provider, and each tracking call builds one
 * `AnalyticsEvent` that leaves through `QKManager::TrackEvent`. The facade keeps no state of its
 * own; the open chunk lives in the manager.
 */
#include "kit/quor_kit.h"

#include <utility>

#include "kit/ads/ads_manager.h"
#include "kit/qk_manager.h"

namespace eggshelf {
namespace {

KitProvider& Provider() { return *QKManager::Instance().provider; }

// Goes through the manager and not straight to the provider, so that the listeners of `OnTracked`
// hear of the event too.
void Track(const AnalyticsEvent& event) { QKManager::Instance().TrackEvent(event); }

}  // namespace

void QuorKit::init(const QuorKitConfig& config) { QKManager::Instance().Init(config); }
bool QuorKit::isInitialized() { return QKManager::Instance().IsInitialized(); }
QuorKitGameConfig& QuorKit::gameConfig() { return QKManager::Instance().config.game; }
const QKRuntimeInfo& QuorKit::runtimeInfo() { return QKManager::Instance().runtimeInfo; }

bool QuorKit::showInterstitial(Text place, std::function<void()> onClose) {
  return AdsManager::ShowInterstitial(place, std::move(onClose));
}

bool QuorKit::isRewardedAvailable(Text place) {
  return Provider().IsAdReady(AdKind::Rewarded, place);
}

void QuorKit::showRewarded(Text place, std::function<void(bool)> onClose) {
  AdsManager::ShowRewarded(place, std::move(onClose));
}

void QuorKit::trackRewardedOffer(Text place, Text extra, QKEventLimit limit) {
  // The limit travels as a number, 1 unless the caller disables it.
  Track({"ad_rewarded_offer", {static_cast<int>(limit)}, place, extra});
}

void QuorKit::trackLevelStarted(int level) { trackLevelStarted("", level); }

void QuorKit::trackLevelStarted(Text tag, int level) {
  Track({.name = "level_started", .params = {level}, .tag = tag});
}

void QuorKit::trackLevelCompleted(Text tag, int level, int64_t score, Text extra1) {
  Track({.name = "level_completed", .params = {level, score}, .extra1 = extra1, .tag = tag});
}

void QuorKit::trackLevelFailed(int level, int64_t score) {
  Track({"level_failed", {level, score}});
}

void QuorKit::trackLevelExtraStarted(Text tag) {
  Track({.name = "level_extra_started", .tag = tag});
}

void QuorKit::trackLevelExtraCompleted(Text tag, int64_t score) {
  // There is no level here, so 0 fills its place and the score stays second, as in
  // `level_completed`.
  Track({.name = "level_extra_completed", .params = {0, score}, .tag = tag});
}

void QuorKit::trackLevelExtraFailed(Text tag, int64_t score) {
  Track({.name = "level_extra_failed", .params = {0, score}, .tag = tag});
}

void QuorKit::trackChunkStarted(Text name, int sequenceNumber) {
  // Stored before the event goes out, so a listener already finds the new chunk. Starting another
  // chunk overwrites one that was not completed.
  QKManager::Instance().chunk = {name, sequenceNumber};
  Track({"chunk_started", {sequenceNumber}, name});
}

void QuorKit::trackChunkCompleted() {
  // Takes the chunk and clears it in one step, so a second completion without a new start reports
  // an empty name and the number 0.
  const auto chunk = std::exchange(QKManager::Instance().chunk, {});
  Track({"chunk_completed", {chunk.sequenceNumber}, chunk.name});
}

void QuorKit::trackItem(Text item, int ownedItems, SourceType source,
                        const CustomData& customData) {
  Track({.name = "item",
         .params = {ownedItems, static_cast<int>(source)},
         .extra1 = item,
         .context = customData});
}

void QuorKit::trackItemLoss(Text item, int ownedItems, SourceType source,
                            const CustomData& customData) {
  Track({.name = "item_loss",
         .params = {ownedItems, static_cast<int>(source)},
         .extra1 = item,
         .context = customData});
}

void QuorKit::trackEvent(Text name, Text extra1, Text extra2) { Track({name, {}, extra1, extra2}); }

void QuorKit::trackEvent(Text name, int64_t p1, int64_t p2, Text extra1) {
  // The missing third number is sent as 0, so both overloads report three parameters.
  trackEvent(name, p1, p2, 0, extra1);
}

void QuorKit::trackEvent(Text name, int64_t p1, int64_t p2, int64_t p3, Text extra1) {
  Track({name, {p1, p2, p3}, extra1});
}

void QuorKit::trackApplicationLoaded() { Track({"application_loaded"}); }

bool QuorKit::showRateAppPopup() {
  Track({"rate_app_requested"});
  return Provider().ShowRatePrompt();
}

// The player's choice is tracked either way, as 1 or 0, but the prompt is requested only after a
// yes; a no returns false.
bool QuorKit::showCustomRateAppPopup(bool rate) {
  Track({"rate_app_custom", {rate}});
  return rate && Provider().ShowRatePrompt();
}

// Copies the text once from left to right, so marks inside an inserted value are not replaced in
// turn. "%1 of %2" with 3 and 10 gives "3 of 10".
std::string QuorKit::getLocalizedString(Text key, Text val1, Text val2, Text val3, Text val4,
                                        Text val5) {
  const std::string source = Provider().FindText(key).value_or("");
  const std::array values{&val1, &val2, &val3, &val4, &val5};
  std::string text;
  for (size_t i = 0; i < source.size(); ++i) {
    // At the last character `source[i + 1]` is the string's terminating null, which is no digit,
    // so a final % is copied as it stands, and so is %6.
    if (source[i] == '%' && source[i + 1] >= '1' && source[i + 1] <= '5') {
      // `++i` steps onto the digit, so the loop then moves past the whole mark; '1' picks index 0.
      text += *values[source[++i] - '1'];
    } else {
      text += source[i];
    }
  }
  return text;
}

bool QuorKit::hasLocalizedMessage(Text key) { return Provider().FindText(key).has_value(); }

bool QuorKit::GetGdprStatus() { return Provider().HasConsent(); }
std::optional<bool> QuorKit::isGdprApplicable() { return Provider().IsConsentApplicable(); }
void QuorKit::revokeGdprConsent() { Provider().RevokeConsent(); }

std::string QuorKit::OpenSupportPage(Text extra) { return Provider().OpenSupportPage(extra); }

}  // namespace eggshelf
