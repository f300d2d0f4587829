/*
 * Checks that saved preferences survive kills, full disks, damaged files and a second game on the
 * same folder. Launch stands for a new start of the game, AfterKill reads what is on the disk at
 * that moment, and FullDisk makes writes fail for as long as it lives. Writes are gathered during
 * a frame and committed at its end.
 */
#include "engine/storage/preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/core/error.h"
#include "engine/storage/preferences_file.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// While it exists no file can grow, as on a full disk.
class FullDisk {
 public:
  // A write beyond the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
  // the write fail with an error instead.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit drops to zero. A process without privileges could not raise the hard one
    // again, and the destructor has to restore the old state.
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

class PreferencesTest : public WorldTest {
 protected:
  // The restart comes first because the old world still holds the folder, and a second opening of
  // it is refused.
  Preferences& Launch() {
    RestartWorld();
    Service<Preferences>().Open(Folder());
    return Service<Preferences>();
  }

  // The space and the question mark try a path that would be misread in an unescaped URI.
  FilePath Folder() { return TempFolder() / "my data?"; }

  // What the next launch would find if the game were killed now.
  PreferencesFile::Values AfterKill() {
    // Works on a copy since the running game holds the folder itself. The old copy is removed
    // first, as fs::copy fails on files that already exist.
    const FilePath copy = TempFolder() / "killed";
    fs::remove_all(copy);
    fs::copy(Folder(), copy);
    return PreferencesFile(copy).Load();
  }
};

TEST_F(PreferencesTest, AFramesWritesAreCommittedTogetherAtItsEnd) {
  Preferences& preferences = Launch();
  preferences.SetInt("level", 2);
  preferences.SetString("toy", "it's \"new\"");
  EXPECT_THAT(AfterKill(), IsEmpty());
  RunFrames();
  EXPECT_THAT(AfterKill(), ElementsAre(Pair("level", "2"), Pair("toy", "it's \"new\"")));

  preferences.DeleteKey("toy");
  // No frame runs after these two changes, so they reach the disk only because closing the
  // preferences commits as well.
  preferences.SetString("late", "3x");
  Preferences& next = Launch();
  EXPECT_EQ(next.Folder(), Folder());
  EXPECT_EQ(next.GetInt("level"), 2);
  EXPECT_FALSE(next.HasKey("toy"));
  EXPECT_EQ(next.GetString("late"), "3x");
  // "3x" does not read as 3: text that is not wholly a number gives the default.
  EXPECT_EQ(next.GetInt("late", -1), -1);
}

TEST_F(PreferencesTest, AFailedCommitKeepsTheEarlierSaveAndIsTriedAgain) {
  Preferences& preferences = Launch();
  preferences.SetInt("level", 1);
  RunFrames();
  const int commits = preferences.Commits();
  {
    FullDisk full;
    preferences.SetInt("level", 2);
    preferences.SetInt("money", 5);
    RunFor(3);
    EXPECT_EQ(preferences.Commits(), commits) << "what waits for a commit waits on";
  }
  // One error stands for the whole three seconds, however often the commit was tried.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_THAT(AfterKill(), ElementsAre(Pair("level", "1")));
  // Nothing is set again here; the values that failed earlier are still waiting and go out
  // together.
  RunFor(2);
  EXPECT_THAT(AfterKill(), ElementsAre(Pair("level", "2"), Pair("money", "5")));
  EXPECT_GT(preferences.Commits(), commits);
}

TEST_F(PreferencesTest, AFullDiskAtLaunchDoesNotCostTheSave) {
  Launch().SetInt("level", 7);
  RestartWorld();
  int level = 0;
  {
    FullDisk full;
    level = Launch().GetInt("level");
  }
  EXPECT_EQ(level, 7);
  // A launch that cannot write must not take the good database for a damaged one, which would
  // bring a warning.
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(PreferencesTest, DamagedDatabasesAreSetAsideAndNeverOverwritten) {
  for (const std::string number : {"1", "2"}) {
    // Closes the database of the round before, so that the file can be replaced by a damaged one.
    RestartWorld();
    WriteFile(Folder() / "preferences.db", "no database " + number);
    Launch().SetInt("level", 3);
    EXPECT_EQ(Launch().GetInt("level"), 3);
  }
  EXPECT_EQ(ReadFile(Folder() / "preferences.db.damaged-1"), "no database 1");
  EXPECT_EQ(ReadFile(Folder() / "preferences.db.damaged-2"), "no database 2");
  // One warning for each damaged file; the relaunches that find a good database add none.
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
  Launch();
  EXPECT_THAT([&] { PreferencesFile second(Folder()); },
              testing::ThrowsMessage<Error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace eggshelf
