/*
 * Checks how player progress becomes preference texts and comes back. Store and Stored reach the
 * preferences service directly, so a test can plant a text before a value reads it and see what a
 * save leaves there, while Wrapped supplies the envelope of version and value. Each text is
 * planted before the object that reads it is made. Results are judged by the loaded values, the
 * stored texts, and the messages and warnings that loading and saving leave.
 */
#include "game/save/player_data.h"

#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class PlayerDataTest : public WorldTest {
 protected:
  // The doubled braces are fmt's escapes for single ones. The value goes in as raw JSON, so a
  // string has to bring its own quotes: "4" becomes a number, "\"4\"" a text.
  static std::string Wrapped(const std::string& value) {
    return fmt::format(R"({{"m_Version":"{}","m_Value":{}}})", Application::kVersion, value);
  }
  static void Store(const std::string& key, const std::string& text) {
    Service<Preferences>().SetString(key, text);
  }
  static std::string Stored(const std::string& key) {
    return Service<Preferences>().GetString(key);
  }
};

TEST_F(PlayerDataTest, AHandWrittenSaveIsReadAndWrittenBackUnchanged) {
  const std::map<std::string, std::string> save = {
      {"levelPhase", "80"},
      {"wasFirstFightWin", "true"},
      {"activeSetRoom", "2"},
      {"shelfKeepers", R"([{"name":"a \"wall\"\u000a"},{"name":"é"}])"},
      {"items", R"([{"name":"cat","isNew":true,"setType":35,"locationSpot":2,"shelfId":1}])"},
      {"savedStickers",
       R"([{"modelName":"cat","stickerName":"star","shelfId":1,)"
       R"("localPosition":{"x":0.1,"y":-2.5,"z":3},"localRotation":{"x":0,"y":0.6,"z":0,"w":0.8},)"
       R"("stickerAngleOffset":{"x":0,"y":0,"z":350},"localScale":{"x":0.5,"y":0.25,"z":1},)"
       R"("mainLocalScale":{"x":1,"y":1,"z":1},"stickerMeshIndex":7,"flipBookScale":{"x":4,"y":2},)"
       R"("flipBookSpeed":25,"flipBookTextureScale":1.5,"sdfTextureName":"","isDuplicate":true}])"},
      {"settings", R"({"isSoundEnable":false,"isMusicEnable":true,"isVibrationEnable":true})"},
      {"savedModelSets", R"([{"setType":5,"shelfId":0,"modelId":4,"rewardedModels":["a","b"],)"
                         R"("countOfSavedRewardModels":1}])"},
      {"team", R"([{"memberName":"","shelfId":3}])"},
      {"fightLevel", R"({"id":3,"fighters":[]})"},
      {"fightWarningData", R"({"isNeedToShow":true,"countOfSilverOpens":1,"countOfGoldOpens":2})"},
  };
  for (const auto& [key, value] : save) Store(key, Wrapped(value));

  PlayerData& player = PlayerData::Instance();
  EXPECT_EQ(player.globalLevel.Value, 80);
  EXPECT_EQ(player.items.Value.at(0).setType, ModelSetType::Pets);
  EXPECT_EQ(player.savedStickers.Value.at(0).localRotation.w, 0.8f);
  // The stored modelId is 4 while ModelId() answers 3, so the two can't be exchanged for each
  // other.
  EXPECT_EQ(player.savedModelSets.Value.at(0).ModelId(), 3);

  player.ClearAll();
  // Clearing leaves 0 here, not the 1 that a fresh PlayerData saves for the same key further down.
  EXPECT_EQ(player.level.Value, 0);
  for (const auto& [key, value] : save) EXPECT_EQ(Stored(key), "");

  // ClearAll emptied the keys, so they are planted again for a second PlayerData, which has to
  // load them by itself.
  for (const auto& [key, value] : save) Store(key, Wrapped(value));
  PlayerData reloaded;
  reloaded.SaveAll();
  for (const auto& [key, value] : save) EXPECT_EQ(Stored(key), Wrapped(value));
  EXPECT_EQ(Stored("level"), Wrapped("1"));
  EXPECT_EQ(Stored("isFirstLaunch"), Wrapped("true"));
  EXPECT_THAT(messages, Contains(EndsWith(" shelfKeepers = list of 2")));
}

TEST_F(PlayerDataTest, EveryKindOfChangeToTheStickersReachesTheSave) {
  auto& stickers = PlayerData::Instance().savedStickers;
  // Compares with a newly made PlayerData, so the answer depends on what reached the preferences
  // and not on what is in memory.
  const auto isSaved = [&] {
    stickers.Save();
    return PlayerData().savedStickers.Value == stickers.Value;
  };
  for (const char* name : {"star", "moon", "sun"}) {
    stickers.Value.emplace_back().stickerName = name;
    EXPECT_TRUE(isSaved());
  }
  // An edit in place keeps the count at three, so a save that looked for a new size would miss it.
  stickers.Value[1].isDuplicate = true;
  EXPECT_TRUE(isSaved());
  stickers.Value.pop_back();
  EXPECT_TRUE(isSaved());
  stickers.Value.erase(stickers.Value.begin());
  EXPECT_TRUE(isSaved());
  stickers.Value.clear();
  EXPECT_TRUE(isSaved());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PlayerDataTest, MembersMissingFromARecordTakeTheirDefaults) {
  // An unknown member is passed over without a warning, and each absent one takes its own default:
  // music on, vibration off.
  Store("settings", Wrapped(R"({"isSoundEnable":false,"fromTheFuture":1})"));
  const PlayerData::Settings& settings = PlayerData::Instance().settings;
  EXPECT_FALSE(settings.isSoundEnable);
  EXPECT_TRUE(settings.isMusicEnable);
  EXPECT_FALSE(settings.isVibrationEnable);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PlayerDataTest, EveryUnreadableTextGivesTheDefaultAndIsKept) {
  // In turn: JSON that breaks off, a number without an envelope, an envelope without a value, a
  // text where a number belongs, and a number too large for an int.
  const std::vector<std::string> texts = {"{\"m_Value\":4", "7", "{}", Wrapped("\"4\""),
                                          Wrapped("99999999999")};
  for (const std::string& text : texts) {
    Store("level", text);
    StoredValue<int> level("level", 1);
    EXPECT_EQ(level.Value, 1) << text;
    level.Save();
  }
  EXPECT_EQ(warnings.size(), texts.size());
  // Each rejected text gets a key of its own, so the fifth goes to level.unreadable5 and the first
  // is still intact.
  EXPECT_EQ(Stored("level.unreadable"), texts.front());
  EXPECT_EQ(Stored("level.unreadable5"), texts.back());
}

TEST_F(PlayerDataTest, AResolverRewritesTheTextAndOnlySavingRaisesTheChange) {
  struct Wrapper : IDataResolver {
    bool Resolve(const std::string& stored, std::string& resolved) override {
      // Turns the bare 12 into a full envelope, as if it had been saved in the current format.
      resolved = Wrapped(stored);
      return true;
    }
  } wrapper;
  Store("money", "12");
  StoredValue<int> money("money", &wrapper);
  std::vector<int> changes;
  const Object listener;
  money.OnChange.Subscribe(&listener, [&](int value) { changes.push_back(value); });
  // The resolved text names a version, yet Version() stays empty until the value has been saved.
  EXPECT_EQ(money.Version(), "");
  money.Save();
  money.Dispose();
  EXPECT_THAT(changes, ElementsAre(12));
  EXPECT_EQ(money.Version(), Application::kVersion);
}

TEST_F(PlayerDataTest, OnlyTheFirstFiveSilverAndGoldToysEarnTheHint) {
  PlayerData::FightWarningData warning;
  std::string shown;
  // Ranks 1 and 2 are counted apart. The 3 earns no hint and uses none up, so the fourth and fifth
  // 1 still answer y, the sixth n, and the first 2 y again.
  for (const int star : {1, 1, 1, 3, 1, 1, 1, 2, 0}) {
    warning.CheckForWarning(star);
    shown += warning.isNeedToShow ? 'y' : 'n';
  }
  EXPECT_EQ(shown, "yyynyynyn");
}

}  // namespace
}  // namespace eggshelf
