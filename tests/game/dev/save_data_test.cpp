/*
 * Checks that typed save values survive being written to an XML file and read back, that damaged
 * files give errors naming the cause and the file, and that a failed save does not harm the file
 * already there. The last test provokes a real write failure through the process's file size
 * limit, which has to be put back before other tests write.
 */
#include <sys/resource.h>
#include <csignal>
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
  // The example does its work once frames run, so neither the messages nor the file can be checked
  // earlier.
  RunFrames();
  EXPECT_THAT(messages,
              IsSupersetOf({"Name : Mira", "Health potion count : 10", "Has key : true",
                            "Current position : (20, 3, -5)", "Rotation : (0.1, 0.1, 0.1, 1)"}));
  EXPECT_THAT(
      ReadFile(TempFolder() / "StreamingAssets/Example.uml"),
      ContainsRegex(R"(<serializedTypes>\s*<string>string</string>\s*)"
                    R"(<string>eggshelf.Vec3</string>\s*<string>eggshelf.Quat</string>\s*</)"));
  // Types must match exactly: a stored int is not widened to 64 bits. TryGetValue reports this by
  // returning false, GetValue by throwing, and an unknown key is a different exception.
  int64_t wider = 1;
  EXPECT_FALSE(data.TryGetValue("HealthPotions", wider));
  EXPECT_THROW(data.GetValue<float>("HealthPotions"), std::invalid_argument);
  EXPECT_THROW(data["Nobody"], std::out_of_range);
}

TEST_F(SaveDataTest, ABadFileIsAClearError) {
  // Wraps a value in an otherwise correct file, so that only the value can be at fault.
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
  // Has to come before the loop, which creates the file. A plain string here must equal the whole
  // message.
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>("File does not exist!"));
  for (const auto& [text, reason] : cases) {
    WriteFile(file, text);
    EXPECT_THAT(load,
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(reason), HasSubstr("bad.uml"))));
  }
}

TEST_F(SaveDataTest, AFailedSaveLeavesTheEarlierFileWhole) {
  const FilePath file = TempFolder() / "kept.uml";
  SaveData data;
  data.Set("eggs", 3);
  data.Save(file);

  // As on a disk that fills up halfway.
  data.Set("long", std::string(4096, 'x'));
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit to 1024 bytes, which the 4096 characters exceed. The hard limit
  // stays, since an ordinary process could not raise it again.
  const rlimit tight{1024, usual.rlim_max};
  // Exceeding the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that Save can turn into an exception.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  EXPECT_THROW(data.Save(file), std::runtime_error);
  // The limit applies to the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);
  EXPECT_EQ(SaveData::Load(file).GetValue<int>("eggs"), 3);
}

}  // namespace
}  // namespace eggshelf
