/*
 * Plays through an offer of a reward for watching an advertisement, with its button to take it and
 * its button to decline, and records the answers it gives. Further tests cover the interstitial
 * gate, which must go on with the game whether or not it shows something, and the badge that
 * announces one. Waiting times are checked from both sides, shortly before and shortly after the
 * expected moment. Kit settings are made before the interface is built.
 */
#include "content/ui/offers.h"

#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "game/ads/ads_screen.h"
#include "game/ads/interstitial_creator.h"
#include "game/ads/popup_message.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "kit/ads/house_card.h"
#include "kit/qk_manager.h"
#include "support/interface_test.h"

namespace eggshelf {
namespace {

using enum AdsMediator::ResultMediator;
using testing::ElementsAre;

class OffersTest : public InterfaceTest {
 protected:
  void MakeOffer() {
    BuildInterface();
    offer = ui::AddOffer(UIScreens::Instance().node(), ui::kOfferPlace, "Free");
    offer->ShowOffer("prize");
    offer->callbackResult = [this](ResultMediator result) { results.push_back(result); };
  }
  // A pointer to member lets one helper set any single switch, while the others keep their
  // defaults.
  static void StartKit(bool QuorKitConfig::*setting, bool value) {
    QuorKitConfig config;
    config.*setting = value;
    QuorKit::init(config);
  }

  Ref<AdsMediator> offer;
  std::vector<ResultMediator> results;
};

TEST_F(OffersTest, AWatchedAdvertisementRewardsEvenWhenTakenBeforeTheFirstPoll) {
  MakeOffer();
  Tap(offer->takeOffer);
  // The interface is locked while the advertisement runs and must be free again once the answer is
  // in.
  EXPECT_FALSE(UIScreens::Instance().IsInteractable());
  RunFor(5);
  EXPECT_THAT(results, ElementsAre(AdsDone));
  EXPECT_TRUE(UIScreens::Instance().IsInteractable());
  EXPECT_FALSE(CanTap(offer->noThanks) || CanTap(offer->takeOffer));
}

TEST_F(OffersTest, ClosingEarlyOffersNoThanksAtOnceAndThatAnswersOnce) {
  MakeOffer();
  Tap(offer->takeOffer);
  // Closing the card before its time is up gives AdsAbort. The decline button can then be tapped
  // two frames later, without the usual wait of three seconds.
  Ref<HouseCard>(Scene::Current().Find<HouseCard>())->Close();
  RunFrames(2);
  Tap(offer->noThanks);
  RunFor(1);
  EXPECT_THAT(results, ElementsAre(AdsAbort, NoThanks));
  EXPECT_FALSE(CanTap(offer->noThanks) || CanTap(offer->takeOffer));
}

TEST_F(OffersTest, NoThanksWaitsThreeRealSecondsAndNeverComesForAHiddenOffer) {
  StartKit(&QuorKitConfig::rewardedAvailable, false);
  MakeOffer();
  Tap(offer->takeOffer);
  // Game time stands still from here on, so the wait can only pass in real time: nothing at 2.8 s,
  // the button at 3.1 s.
  Time::SetScale(0);
  RunFor(2.8f);
  EXPECT_FALSE(CanTap(offer->noThanks) || CanTap(offer->takeOffer));
  RunFor(0.3f);
  EXPECT_TRUE(CanTap(offer->noThanks));

  // A new showing begins a new wait, and Disable has to cancel it: 4 s later the button is still
  // not there.
  offer->ShowOffer("prize");
  offer->Disable();
  RunFor(4);
  EXPECT_FALSE(CanTap(offer->noThanks));
}

TEST_F(OffersTest, OfflineThePlayerIsToldAndMayTryAgain) {
  Service<Application>().isInternetReachable = false;
  MakeOffer();
  Tap(offer->takeOffer);
  EXPECT_TRUE(IsShown<PopupMessage>());
  // Being offline is no answer: no result is reported and the offer stays open for another tap.
  EXPECT_TRUE(CanTap(offer->takeOffer));
  RunFor(2.5f);
  EXPECT_FALSE(IsShown<PopupMessage>());
  EXPECT_THAT(results, ElementsAre());
}

TEST_F(OffersTest, AnOfferDestroyedInMidAdvertisementStillFreesTheInterface) {
  MakeOffer();
  Tap(offer->takeOffer);
  // The offer took the lock but is gone when the advertisement ends, so releasing it must not
  // depend on the offer.
  Destroy(offer->node());
  RunFor(5);
  EXPECT_TRUE(UIScreens::Instance().IsInteractable());
}

TEST_F(OffersTest, TheSimulatedAdvertisementCanBeClosedOrLeftToRun) {
  Service<Application>().isDevelopmentRun = true;
  MakeOffer();
  Tap(offer->takeOffer);
  RunFor(4.2f);
  Tap(AdsScreen::Instance().close);
  RunFor(0.7f);
  Tap(offer->takeOffer);
  // Left alone, the second run is still going 7.3 s after the tap and is over at 7.7 s, so only
  // the first run's abort is listed here.
  RunFor(7.3f);
  EXPECT_THAT(results, ElementsAre(AdsAbort));
  RunFor(0.4f);
  EXPECT_THAT(results, ElementsAre(AdsAbort, AdsDone));
}

TEST_F(OffersTest, TheInterstitialGateAlwaysGoesOnExactlyOnce) {
  struct Case {
    int enableValue, levelLimit;
    bool isAdsOff, isReady, shows;
  };
  const Case cases[] = {{1, 2, false, true, true},  {1, 3, false, true, false},
                        {0, 2, false, true, false}, {2, 2, false, true, false},
                        {1, 2, true, true, false},  {1, 2, false, false, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    // The settings and saved values below would otherwise carry over from case to case; they are
    // made after the restart because it begins a new world.
    RestartWorld();
    StartKit(&QuorKitConfig::interstitialAvailable, test.isReady);
    // At level 3 a limit of 2 lets the interstitial through and a limit of 3 does not: the level
    // has to be above the limit.
    PlayerData::Instance().globalLevel.Value = 3;
    GameStash::Get().isAdsOff = test.isAdsOff;
    int calls = 0;
    InterstitialCreator::ShowInterstitial(
        "break", test.enableValue, [&] { ++calls; }, test.levelLimit);
    // A refused interstitial calls back before ShowInterstitial returns. A shown one calls back
    // when it is over, and the count after 8 s is one either way.
    EXPECT_EQ(calls, test.shows ? 0 : 1);
    RunFor(8);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(OffersTest, TheBadgeMarksTheButtonFromTheFirstLevelWithAnAdvertisement) {
  QuorKit::gameConfig().interAfterChooseEgg = 1;
  BuildInterface();
  for (const int level : {2, 3}) {
    PlayerData::Instance().globalLevel.Value = level;
    // Leaving the screen first makes the next GoTo open it again, now with the new level.
    GoTo(TypeScreen::NONE);
    GoTo(TypeScreen::CHOICE_PHASE_SCREEN);
    const auto* badge = Element<ChoicePhaseScreen>()->node()->GetInChildren<AdButtonSticker>();
    EXPECT_EQ(badge->canvasGroup->alpha, level == 3 ? 1 : 0);
  }
}

}  // namespace
}  // namespace eggshelf
