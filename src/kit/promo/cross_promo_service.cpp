// The second half of CrossPromoService: showing a line and answering a tap on it.
#include "kit/promo/cross_promo_service.h"

#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "engine/net/video_player.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "kit/qk_manager.h"

namespace eggshelf {
namespace {

// Limits the impression report and also the wait between a tap and the opening of the store page.
constexpr float kReportTimeoutSeconds = 5;
constexpr const char* kCataloguePlacement = "crosspromo";
constexpr const char* kStorePage = "https://play.google.com/store/apps/details";
constexpr int kClickIdLength = 10;
constexpr std::string_view kClickIdCharacters =
    "0123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";

void KitLog(const std::string& message) { QKManager::Instance().Log(message); }

bool IsShowable(const CrossPromoResponseLine& line) { return line.WasLoaded && !line.WasInstalled; }

// An empty result means that the player can start. A node that is itself switched off gives two
// reasons, as it is then not active in the scene either.
std::string ReasonsNotToPlay(const VideoPlayer& player) {
  std::string reasons;
  if (!player.node()->IsActiveInHierarchy()) reasons += "Its node is not active in the scene; ";
  if (!player.node()->IsActiveSelf()) reasons += "Its node is switched off; ";
  if (!player.enabled()) reasons += "It is disabled; ";
  return reasons;
}

}  // namespace

CrossPromoService& CrossPromoService::Instance() { return Service<CrossPromoService>(); }

bool CrossPromoService::IsAvailable() const {
  // True guarantees that lines_ is not empty and holds a showable line, which NextLine relies on.
  return isInitialized_ && std::ranges::any_of(lines_, IsShowable);
}

// Call only after IsAvailable: with no lines the remainder divides by zero, and with none showable
// the loop never ends. Of three lines, 2 is followed by 0; a sole showable line is found again
// after a full round.
void CrossPromoService::NextLine() {
  do {
    currentLine_ = (currentLine_ + 1) % static_cast<int>(lines_.size());
  } while (!IsShowable(lines_[currentLine_]));
}

void CrossPromoService::Show(Node* box, Button* button, VideoPlayer* videoPlayer) {
  if (!isInitialized_) return KitLog("[CrossPromo] service not initialized.");
  if (!box || !button || !videoPlayer) return KitLog("[CrossPromo][Show] Invalid arguments.");
  // Stored before the test for a line, so that Hide reaches these parts even when nothing could be
  // shown.
  box_ = box;
  button_ = button;
  videoPlayer_ = videoPlayer;
  if (!IsAvailable()) return;

  NextLine();
  const Line& line = lines_[currentLine_];
  videoPlayer->Stop();
  videoPlayer->source = Service<Application>().dataFolder / line.GetLocalName();
  isClickProcessing_ = false;
  // Show may be called repeatedly; removing the old subscription first keeps one tap from counting
  // twice.
  button->OnClick.Unsubscribe(this);
  button->OnClick.Subscribe(this, &CrossPromoService::Click);
  // Comes before the check below, because a player inside a hidden box would be reported as
  // inactive.
  box->SetActive(true);

  const std::string reasons = ReasonsNotToPlay(*videoPlayer);
  if (reasons.empty()) return StartVideo(line);
  KitLog("[CrossPromo][Show] Cannot Play VideoPlayer. Reason: " + reasons);
  QuorKit::trackEvent("cross_error", "Show failed. " + reasons);
}

void CrossPromoService::StartVideo(const Line& line) {
  // Played first: a creative that nobody can see must not be reported as shown.
  videoPlayer_->Play();
  if (!videoPlayer_->IsPlaying()) return;
  QuorKit::trackEvent("cross_show", line.AppTitle, line.ExternalId);
  KitLog(fmt::format("[CrossPromo] Show: {} - {}", line.AppTitle, line.ExternalId));
  if (line.HasCatalog) QuorKit::trackEvent("catalogue_offer", kCataloguePlacement);
  // The report runs as a sequence on the UI manager, so hiding the box does not depend on it.
  QKManager::Instance().UIManager().StartSequence(TrackImpression(line.ImpressionUrl));
}

// Each reference is emptied as it is used, so a second call does nothing.
void CrossPromoService::Hide() {
  if (Button* button = std::exchange(button_, {})) button->OnClick.Unsubscribe(this);
  if (VideoPlayer* player = std::exchange(videoPlayer_, {})) player->Stop();
  if (Node* box = std::exchange(box_, {})) box->SetActive(false);
}

// The address is taken by value, because the sequence goes on after the caller has returned. A
// failed report is logged and not repeated.
Sequence CrossPromoService::TrackImpression(std::string impressionUrl) {
  const HttpRequest request(
      impressionUrl, {.timeoutSeconds = kReportTimeoutSeconds, .maxBytes = kMaxResponseBytes});
  co_await Until([&] { return request.done(); });
  if (!request.error().empty()) {
    KitLog("[CrossPromo] TrackImpression NetworkError: " + request.error());
  } else if (!request.body().empty()) {
    KitLog("[CrossPromo]: " + request.body());
  }
}

void CrossPromoService::Click() {
  // Drops taps while the box is hidden, while an earlier click is still being handled, or before a
  // line was chosen.
  if (!box_ || !box_->IsActiveSelf() || isClickProcessing_ || currentLine_ < 0) return;
  const Line& line = lines_[currentLine_];
  QuorKit::trackEvent("cross_click", line.AppTitle, line.ExternalId);
  // A catalogue replaces the store page: no click id is made, and the click address is not
  // requested.
  if (line.HasCatalog) {
    return QKManager::Instance().provider->ShowCatalogue(kCataloguePlacement, line.CatalogParams);
  }
  // Set before the sequence starts and cleared at its end, so that further taps in between are
  // ignored.
  isClickProcessing_ = true;
  const std::string clickId = GenerateClickId();
  QuorKit::trackEvent("cross_click_id", clickId, line.ExternalId);
  QKManager::Instance().UIManager().StartSequence(
      ClickRoutine(url::WithQuery(line.ClickUrl, "click_id", clickId), line));
}

std::string CrossPromoService::GenerateClickId() {
  std::string id;
  // Ten picks from 62 letters and digits give about 8.4e17 possible ids, and none of the
  // characters needs escaping in a query.
  for (int i = 0; i < kClickIdLength; ++i) id += Random::Pick(kClickIdCharacters);
  return id;
}

// Works on its own copy of the line, as the list may change during the wait.
Sequence CrossPromoService::ClickRoutine(std::string clickUrl, Line line) {
  // Only the click address itself is requested, and redirects are not followed. The outcome is not
  // examined, so the page opens even after a failure.
  const HttpRequest request(
      clickUrl,
      {.timeoutSeconds = kReportTimeoutSeconds, .maxBytes = kMaxResponseBytes, .maxRedirects = 0});
  co_await NextFrame();  // However quick the answer, two presses in one frame are one click.
  co_await Until([&] { return request.done(); });
  // The line's own result address wins; otherwise the store page is built from the store id.
  const std::string page =
      line.ResultUrl.empty() ? url::WithQuery(kStorePage, "id", line.AppStoreId) : line.ResultUrl;
  if (!Service<Application>().OpenUrl(page)) {
    HandleError("[Click] The result address was not opened.", line.ExternalId);
  }
  // Reached whether or not the page opened, so the next tap is accepted again.
  isClickProcessing_ = false;
}

void CrossPromoService::OnVideoPlayerError(const std::string& message) {
  KitLog("[CrossPromo][OnVideoPlayerError] VideoPlayer error: " + message);
  // Hiding the box also stops taps, since Click tests whether it is active. The button stays
  // subscribed until Hide or the next Show.
  if (box_) box_->SetActive(false);
  QuorKit::trackEvent("cross_error", message);
}

}  // namespace eggshelf
