#pragma once

#include "engine/core/ref.h"
#include "kit/analytics_log.h"
#include "kit/kit_provider.h"
#include "kit/texts/text_table.h"

namespace eggshelf {

class HouseCard;
struct QuorKitConfig;

/// The provider that needs no network and sends nothing anywhere: analytics go to a file in the
/// data folder, advertisements are house cards, and the settings answer the rest.
class BuiltInProvider : public KitProvider {
 public:
  explicit BuiltInProvider(const QuorKitConfig& config) : config_(config) {}

  bool IsReady() const override { return true; }
  void Track(const AnalyticsEvent& event) override;

  bool IsAdReady(AdKind kind, const std::string& place) const override;
  void ShowAd(AdKind kind, const std::string& place, std::function<void(bool)> onClose) override;
  void ShowInPlay(Node* box) override;
  void HideInPlay(Node* box) override;

  std::optional<std::string> FindText(const std::string& key) override;

  bool IsConsentApplicable() const override;
  bool HasConsent() const override;
  void RevokeConsent() override;

  /// There is no store to rate the game in.
  bool ShowRatePrompt() override { return false; }
  std::string OpenSupportPage(const std::string& extra) override;
  void ShowCatalogue(const std::string& placement, const std::string& params) override;
  bool IsAppInstalled(const std::string& scheme) const override;

 private:
  const QuorKitConfig& config_;
  AnalyticsLog analytics_;
  TextTable texts_;
  Ref<HouseCard> card_;
};

}  // namespace eggshelf
