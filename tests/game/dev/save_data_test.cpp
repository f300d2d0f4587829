#include "engine/storage/preferences.h"
#include "game/dev/save_data_example.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using namespace testing;
using SaveDataTest = WorldTest;

TEST_F(SaveDataTest, TheExampleRoundTripsThroughTheStreamingAssetsFolder) {
  Service<Preferences>().Open(TempFolder());
  const SaveData& data = CreateNode("Example")->Add<SaveDataExample>()->data;
  RunFrames();
  EXPECT_THAT(messages,
              IsSupersetOf({"Name : Mira", "Health potion count : 10", "Has key : true",
                            "Current position : (20, 3, -5)", "Rotation : (0.1, 0.1, 0.1, 1)"}));
  EXPECT_THAT(
      ReadFile(TempFolder() / "StreamingAssets/Example.uml"),
      ContainsRegex(R"(<serializedTypes>\s*<string>string</string>\s*)"
                    R"(<string>eggshelf.Vec3</string>\s*<string>eggshelf.Quat</string>\s*</)"));
  int64_t wider = 1;
  EXPECT_FALSE(data.TryGetValue("HealthPotions", wider));
  EXPECT_THROW(data.GetValue<float>("HealthPotions"), std::invalid_argument);
  EXPECT_THROW(data["Nobody"], std::out_of_range);
}

TEST_F(SaveDataTest, ABadFileIsAClearError) {
  const auto holding = [](std::string value) {
    return "<SaveData><serializedData><DataContainer><key>k</key>" + value +
           "</DataContainer></serializedData></SaveData>";
  };
  const std::pair<std::string, const char*> cases[] = {
      {"<SaveData><serial", "malformed XML"},
      {"<Other/>", "not a save file"},
      {holding("<value type='eggshelf.Node'/>"), "unknown type 'eggshelf.Node'"},
      {holding(""), "empty value"},
      {holding("<value type='int'/>"), "empty value"},
      {holding("<value type='int'>12 eggs</value>"), "bad value"}};
  const FilePath file = TempFolder() / "bad.uml";
  const auto load = [&] { SaveData::Load(file); };
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>("File does not exist!"));
  for (const auto& [text, reason] : cases) {
    WriteFile(file, text);
    EXPECT_THAT(load,
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(reason), HasSubstr("bad.uml"))));
  }
}

}  // namespace
}  // namespace eggshelf
