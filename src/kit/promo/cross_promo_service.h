#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"
#include "kit/promo/cross_promo_response.h"

namespace eggshelf {

class Button;
class Node;
class VideoPlayer;

/// Fetches the list of promoted apps once a run, keeps their videos in the data folder, and shows
/// them in turn in a box. Nothing that goes wrong here is ever shown to the player.
class CrossPromoService : public Object {
 public:
  static constexpr size_t kMaxResponseBytes = 256 << 10;
  static constexpr size_t kMaxCreativeBytes = 16 << 20;
  /// All the creatives kept in the data folder together, whatever the server names.
  static constexpr uintmax_t kMaxCachedBytes = 64 << 20;

  static CrossPromoService& Instance();

  /// Requests nothing unless the setting `promoEndpoint` names a server.
  void Init();
  bool IsInitialized() const { return isInitialized_; }
  bool IsAvailable() const;

  void Show(Node* box, Button* button, VideoPlayer* videoPlayer);
  void Hide();
  void Click();
  void OnVideoPlayerError(const std::string& message);

 private:
  using Line = CrossPromoResponseLine;
  using Titles = std::map<std::string, std::string>;

  Sequence InitRoutine();
  Sequence GetCrossPromoData(std::string* body);
  Sequence ProcessingCrossPromoResponse(std::string responseData);
  Sequence DownloadCrossPromoCreatives();
  Sequence TrackImpression(std::string impressionUrl);
  Sequence ClickRoutine(std::string clickUrl, Line line);

  static std::string GetUrl();
  static std::string GetCachedExternalIds();
  bool ReadLines(const std::string& responseData);
  /// Deletes the creatives that an earlier version of the game kept, or else the one of that name.
  static void RemoveCachedCreatives(bool checkPreviousSaving, const std::string& localName);
  void UpdateCachedCreatives();
  /// Deletes the creatives of these apps, the last first, until `bytes` more fit within the bound.
  static void MakeRoom(std::span<const std::vector<Line*>> apps, uintmax_t bytes);
  /// The bytes that the creatives in the data folder take, whatever their kind.
  static uintmax_t CachedBytes();
  void CheckAppInstalledAndCachedCreatives();
  /// The lines of each app, in the order in which the apps first appear.
  std::vector<std::vector<Line*>> LinesByApp();

  void NextLine();
  void StartVideo(const Line& line);
  static std::string GenerateClickId();

  static void TrackEvent(const std::string& eventName, const Titles& titles,
                         const std::string& extraMessage, const std::string& log);
  static void HandleError(const std::string& errorMessage, const std::string& extra = "");

  bool wasInitialized_ = false;
  bool isInitialized_ = false;
  bool isClickProcessing_ = false;
  std::vector<Line> lines_;
  int currentLine_ = -1;
  Ref<Node> box_;
  Ref<Button> button_;
  Ref<VideoPlayer> videoPlayer_;
};

}  // namespace eggshelf
