#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace eggshelf {

class Node;

struct AnalyticsEvent {
  std::string name;
  std::array<int64_t, 4> params = {};
  std::string extra1 = {};
  std::string extra2 = {};
  std::string tag = {};
  std::map<std::string, std::string> context = {};
};

enum class AdKind { Interstitial, Rewarded };

/// Everything that the kit needs from a publisher. The game ships with `BuiltInProvider`; a real
/// advertising and analytics service would fill this same interface.
class KitProvider {
 public:
  virtual ~KitProvider() = default;

  virtual bool IsReady() const = 0;
  virtual void Track(const AnalyticsEvent& event) = 0;

  virtual bool IsAdReady(AdKind kind, const std::string& place) const = 0;
  /// Only called when one is ready. `onClose(watchedToTheEnd)` runs once, in a later frame.
  virtual void ShowAd(AdKind kind, const std::string& place, std::function<void(bool)> onClose) = 0;
  /// An advertisement that stays inside a box of the game's own interface.
  virtual void ShowInPlay(Node* box) = 0;
  virtual void HideInPlay(Node* box) = 0;

  virtual std::optional<std::string> FindText(const std::string& key) = 0;

  virtual bool IsConsentApplicable() const = 0;
  virtual bool HasConsent() const = 0;
  virtual void RevokeConsent() = 0;

  /// Answers whether a prompt was shown.
  virtual bool ShowRatePrompt() = 0;
  /// Answers the address opened, if any.
  virtual std::string OpenSupportPage(const std::string& extra) = 0;
  virtual void ShowCatalogue(const std::string& placement, const std::string& params) = 0;
  virtual bool IsAppInstalled(const std::string& scheme) const = 0;
};

}  // namespace eggshelf
