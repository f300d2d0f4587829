/*
 * Checks the countdown popup shown ahead of an interstitial: its timer, the events it reports and
 * the moment its close action runs. Request adds its place to closed when that action runs, so the
 * list shows both the order of the endings and any that came twice.
 */
#include "kit/ads/interstitial_circle_popup.h"

#include "content/kit/kit_looks.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ads/ads_manager.h"
#include "kit/kit_test.h"

namespace eggshelf {
namespace {

using namespace testing;

class CountdownPopupTest : public KitTest {
 protected:
  CountdownPopupTest() {
    StartKit(R"({"interstitialAvailable": true, "qk_interstitial_popup_delay": 5})");
    InstallKitLooks();
  }

  bool Request(const std::string& place, int countdown) {
    return QKManager::ShowInterstitialWithPopup(place, countdown, {},
                                                [=, this] { closed.push_back(place); });
  }
  static auto& popup() { return QuorKitInterstitialCirclePopup::GetInstance(); }

  std::vector<std::string> closed;
};

TEST_F(CountdownPopupTest, ItCountsDownToTheInterstitialAndStandsStillWhilePaused) {
  // A countdown of 0 falls back on the configured delay of 5 seconds.
  ASSERT_TRUE(Request("level", 0));
  RunFor(2.5f);
  Service<Application>().SetPaused(true);
  Service<Application>().SetPaused(false);
  // One long frame right after a pause must not count. Of 5 seconds 2.5 are used up, so the bar
  // stands at 0.5 and the remaining 2.5 read as "3".
  World::Current().RunFrame(10);
  EXPECT_EQ(popup().timerText->text, "3");
  EXPECT_NEAR(popup().progressBar->fillAmount, 0.5f, 0.01f);

  RunFor(2.6f);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("qk_interstitial_popup_show|level|", "qk_interstitial_popup_hide|level|",
                          "ad_interstitial_shown|level|"));
  // The interstitial is showing, and the close action waits until that has ended too.
  EXPECT_THAT(closed, IsEmpty());
  RunFor(10);
  EXPECT_THAT(closed, ElementsAre("level"));
}

TEST_F(CountdownPopupTest, TheCloseActionRunsOnceOnEveryOtherPath) {
  QuorKitConfig& config = QKManager::Instance().config;
  Request("forced", 3);
  // Made while the first popup is still open; its action runs ahead of the first one's, as the
  // final order shows.
  Request("second", 3);
  popup().HidePopUp("qk_interstitial_popup_hide", true, "gift");
  // The popup is already hidden, so this must not run the close action again.
  popup().HidePopUp("qk_interstitial_popup_hide", false, "");

  config.qk_interstitial_popup_delay = 0;
  // With the delay also 0 there is no time to count, and the bar must simply be empty.
  Request("no longer ready", 0);
  EXPECT_EQ(popup().progressBar->fillAmount, 0);
  // Availability is lost after the request was accepted, yet its action still runs. The next
  // request is refused outright, and its action never does.
  config.interstitialAvailable = false;
  EXPECT_FALSE(Request("never ready", 3));
  RunFor(10);
  EXPECT_THAT(closed, ElementsAre("second", "forced", "no longer ready"));
}

}  // namespace
}  // namespace eggshelf
