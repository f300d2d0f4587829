/*
 * Tests the kit through its public calls: configuration, analytics, consent, advertising cards and
 * texts. Each test starts the kit from JSON text or a file and then checks its state, its
 * warnings, its callbacks or the analytics file. Waits are made with `RunFor`, which advances the
 * game, and `RestartWorld` stands for a new run over the same saved data.
 */
#include "content/kit/kit_looks.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "kit/ads/house_card.h"
#include "kit/analytics_log.h"
#include "kit/kit_test.h"

namespace eggshelf {
namespace {

using namespace testing;
using QuorKitTest = KitTest;

TEST_F(QuorKitTest, TheConfigurationIsMergedOverTheDefaults) {
  // Values of the wrong kind leave the default in place and give a warning: "7" is text, and
  // 4294967297 is 2^32 + 1, which would turn into 1 if cut to 32 bits. The warning about the
  // secret names its key but not its value.
  StartKit(R"({"enableFight": 0, "eggFlow1": "mon", "internetReachable": false,
               "achieveLevelStep": "7", "epicLevelsType1": 4294967297, "appSecret": ["hush"]})");
  EXPECT_TRUE(QuorKit::isInitialized());
  EXPECT_FALSE(Service<Application>().isInternetReachable);
  const QuorKitGameConfig& config = QuorKit::gameConfig();
  EXPECT_EQ(config.enableFight, 0);
  EXPECT_EQ(config.eggFlow1, "mon");
  EXPECT_EQ(config.achieveLevelStep, 4);
  EXPECT_EQ(config.epicLevelsType1, 3);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("achieveLevelStep"), HasSubstr("epicLevelsType1"),
                                    AllOf(HasSubstr("appSecret"), Not(HasSubstr("hush")))));
}

TEST_F(QuorKitTest, AnUnusableConfigurationFileIsNamedButNeverQuoted) {
  const FilePath file = TempFolder() / "remote.json";
  const auto fails =
      ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("remote.json"), Not(HasSubstr("hush"))));
  // The file does not exist yet, which must fail with its name as well.
  EXPECT_THAT([&] { QuorKitApp::Start(file); }, fails);
  // An empty file, an array in place of an object, and a string that never ends.
  for (const char* text : {"", "[1]", R"({"appSecret": "hush)"}) {
    WriteFile(file, text);
    EXPECT_THAT([&] { QuorKitApp::Start(file); }, fails) << text;
  }
}

TEST_F(QuorKitTest, AnalyticsKeepTheNewestWholeLinesWithinTheirBound) {
  StartKit();
  // At least 1,200,000 characters in all, so older lines have to give way.
  for (int i = 0; i < 400; ++i) QuorKit::trackEvent("filler", std::string(3000, 'x'));
  QuorKit::trackEvent("soft_income", 45, 100, "fight_win_rewarded");
  const std::string text = ReadFile(TempFolder() / "analytics.jsonl");
  EXPECT_LE(text.size(), AnalyticsLog::kMaxBytes);
  // A cut in the middle of a line would leave the file starting with something other than a whole
  // event.
  EXPECT_THAT(text, StartsWith(R"({"event":"filler")"));
  EXPECT_THAT(text, EndsWith(R"({"event":"soft_income","time_ms":0,"params":[45,100,0,0],)"
                             R"("extra1":"fight_win_rewarded","extra2":"","tag":""})"
                             "\n"));
}

TEST_F(QuorKitTest, RevokedConsentStopsAnalyticsForGoodWhereConsentApplies) {
  StartKit(R"({"gdprApplicable": true})");
  EXPECT_TRUE(QuorKit::GetGdprStatus());
  QuorKit::revokeGdprConsent();
  // The revocation must be saved, for the next run starts with the same configuration and still
  // has no consent.
  RestartWorld();
  StartKit(R"({"gdprApplicable": true})");
  EXPECT_FALSE(QuorKit::GetGdprStatus());
  QuorKit::trackApplicationLoaded();
  EXPECT_FALSE(exists(TempFolder() / "analytics.jsonl"));
}

TEST_F(QuorKitTest, OnlyACardWatchedToItsEndEarnsTheReward) {
  StartKit();
  InstallKitLooks();
  std::vector<bool> results;
  const auto show = [&] { QuorKit::showRewarded("gift", [&](bool ok) { results.push_back(ok); }); };

  show();
  // The card ends between 2.9 and 3.1 seconds, so there is no result yet.
  RunFor(2.9f);
  EXPECT_THAT(results, IsEmpty());
  show();  // Refused: one is showing.
  RunFor(0.2f);
  // The refused second call reports false first, then the first card reports its true.
  EXPECT_THAT(results, ElementsAre(false, true));

  show();
  RunFor(1);
  Tap(Scene::Current().Find<HouseCard>()->closeButton->Get<Button>());
  // Runs well past the card's normal end, to show that closing it early gives one false and no
  // later reward.
  RunFor(5);
  EXPECT_THAT(results, ElementsAre(false, true, false));
}

TEST_F(QuorKitTest, InterstitialsShowOnlyWhenASettingSaysSo) {
  StartKit();
  int closed = 0;
  EXPECT_FALSE(QuorKit::showInterstitial("level", [&] { ++closed; }));
  QKManager::Instance().config.interstitialAvailable = true;
  EXPECT_TRUE(QuorKit::showInterstitial("level", [&] { ++closed; }));
  // Covers both calls: the refused one does not run its callback, and the accepted one waits for
  // the card to close.
  EXPECT_EQ(closed, 0);
  RunFor(10);
  EXPECT_EQ(closed, 1);
}

// Also reads every one of the game's text files, so a broken one or a clash of keys fails here.
TEST_F(QuorKitTest, ALanguageTakesWhatItLacksFromEnglish) {
  // There is no language "xx", so the text has to come from English.
  StartKit(R"({"language": "xx"})");
  EXPECT_EQ(QuorKit::getLocalizedString("kit_card_break_title"), "Egg break!");
  EXPECT_FALSE(QuorKit::hasLocalizedMessage("no_such_key"));
}

}  // namespace
}  // namespace eggshelf
