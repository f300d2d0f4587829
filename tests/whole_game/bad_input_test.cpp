// Everything that the game reads from outside, damaged at random. A reader may refuse it; it must
// not crash, hang or allocate without bounds.
#include <sqlite3.h>
#include <sys/resource.h>

#include <regex>

#include "engine/storage/preferences.h"
#include "game/dev/keeper/save_provider.h"
#include "game/dev/keeper/snapshot_files.h"
#include "game/dev/save_data.h"
#include "game/save/player_data.h"
#include "game/stickers/saved_stickers.h"
#include "game/stickers/sticker_file.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "kit/promo/cross_promo_response.h"
#include "kit/quor_kit_config.h"
#include "support/file_faults.h"
#include "support/game_test.h"
#include "whole_game/effort.h"
#include "whole_game/stored_save.h"

namespace eggshelf {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<std::string> kAwkwardNumbers{"-1",   "0",          "7",          "71",
                                               "1000", "2147483647", "-2147483648"};
// The zero bytes need an explicit length, as a literal would end at the first of them. The 3000
// brackets try a parser that recurses once per level.
const std::vector<std::string> kAwkwardPieces{
    "\xff\xff\xff\x7f",   "\xff\xff\xff\xff",    "1e999", "null", "\"\"", "[]", "{}", "../",
    std::string(4, '\0'), std::string(3000, '[')};

// Supplies the random damage, the loop that feeds it to a reader, and helpers that edit the stored
// save between two runs of the game.
class BadInputTest : public GameTest {
 protected:
  template <class List>
  const auto& Any(const List& list) {
    // The upper end of Range is excluded, so the index stays inside the list. The list must not be
    // empty.
    return *std::next(list.begin(), chance.Range(0, static_cast<int>(list.size())));
  }

  std::string Damaged(std::string bytes) {
    // Makes one to three edits. It stops once nothing is left, because an empty text has no
    // position to edit.
    for (int edits = chance.Range(1, 4); edits > 0 && !bytes.empty(); --edits) {
      const size_t at = chance.Range(0, static_cast<int>(bytes.size()));
      const std::string& piece = Any(chance.Value() < 0.5f ? kAwkwardPieces : kAwkwardNumbers);
      // Draws 0 to 4: flip one bit, overwrite, insert, erase up to 29 bytes, or cut off the rest.
      switch (chance.Range(0, 5)) {
        case 0:
          bytes[at] ^= 1 << chance.Range(0, 8);
          break;
        case 1:
          // Near the end the piece may run past the last byte, and the text then grows.
          bytes.replace(at, piece.size(), piece);
          break;
        case 2:
          bytes.insert(at, piece);
          break;
        case 3:
          bytes.erase(at, chance.Range(1, 30));
          break;
        default:
          bytes.resize(at);
      }
    }
    return bytes;
  }

  /// Still well-formed, but with one number or name out of range.
  std::string OutOfRange(std::string json) {
    // Matches a number or a text that begins with a letter, right after a colon. The colon stays
    // outside the group, so only the value is replaced: in {"n":12} the group is 12, which may
    // become {"n":71}.
    static const std::regex kValue(R"(:(-?[0-9][0-9.e+-]*|"[a-zA-Z][^"]*"))");
    // The matches point into json, so it must stay unchanged until the chosen one has been used.
    const std::vector<std::smatch> values(std::sregex_iterator(json.begin(), json.end(), kValue),
                                          {});
    if (values.empty()) return json;
    const std::smatch& value = Any(values);
    const bool isText = value.str(1).front() == '"';
    return json.replace(value.position(1), value.length(1),
                        isText ? "\"nobody\"" : Any(kAwkwardNumbers));
  }

  void Survives(const std::string& sample, int trials,
                const std::function<void(std::string)>& read) {
    // The undamaged sample must be read without any exception. This also brings ordinary memory
    // use into the peak measured next.
    read(sample);
    const long before = PeakKilobytes();
    for (int i = 0; i < trials; ++i) {
      // The order of the handlers matters: bad_alloc and logic_error derive from std::exception
      // and would otherwise pass for refusals. logic_error includes the out_of_range that at()
      // throws.
      try {
        read(Damaged(sample));
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::logic_error&) {
        throw;
      } catch (const std::exception&) {
        // A refusal; running out of memory or off a list is none.
      }
      // Complaints about damaged input are expected, so they are dropped after each trial instead
      // of piling up.
      TakeErrors();
      warnings.clear();
      messages.clear();
    }
    // Allows the peak to grow by about one gigabyte over all trials together.
    EXPECT_LT(PeakKilobytes() - before, 1'000'000);
  }

  /// The same for a reader of the file at `path`.
  void SurvivesFile(const FilePath& path, int trials, const std::function<void()>& read) {
    Survives(ReadFile(path), trials, [&](const std::string& bytes) {
      WriteFile(path, bytes);
      read();
    });
  }

  void PlayAndQuit(int levels) {
    Launch({.extras = true});
    PlayLevels(levels);
    Quit();
  }
  void Quit() {
    // Saving comes first, as the restart ends the running game. Afterwards a test can edit the
    // files on disk.
    PlayerData::Instance().SaveAll();
    RestartWorld();
  }

  FilePath StickerFolder() { return TempFolder() / "Stickers"; }
  FilePath StickerFile(int index) { return StickerFolder() / fmt::format("{}.sticker", index); }
  /// The bytes of each file in the folder of stickers, by name.
  std::map<std::string, std::string> StickerFiles() {
    std::map<std::string, std::string> bytes;
    for (const FilePath& file : std::filesystem::directory_iterator(StickerFolder())) {
      bytes[file.filename()] = ReadFile(file);
    }
    return bytes;
  }
  SavedStickers StoredStickers() {
    // Reads what is on disk, not what a running game holds.
    return saved::Decode<SavedStickers>(StoredSave(TempFolder()).at("savedStickers")).value();
  }

  // Damages to the save of a game that is not running.
  void CutStickerRecords() {
    auto save = StoredSave(TempFolder());
    // Half of the text can no longer be decoded. Only this key is written, so the rest of the save
    // stays as it was.
    save["savedStickers"].resize(save["savedStickers"].size() / 2);
    PreferencesFile(TempFolder()).Store(save, {"savedStickers"});
  }
  void OverwriteDatabase() {
    const FilePath database = TempFolder() / "preferences.db";
    // SQLite could bring committed pages back from a write-ahead log left beside the database, so
    // its side files have to go too.
    for (const char* side : {"-wal", "-shm"}) std::filesystem::remove(database.string() + side);
    WriteFile(database, std::string(8192, '?'));
  }
  /// No text deletes the key.
  void StoreText(const std::string& key, std::optional<std::string> text) {
    PreferencesFile::Values values;
    // The key is always among those to store; one without a value is removed.
    if (text) values[key] = *text;
    PreferencesFile(TempFolder()).Store(values, {key});
  }

  static long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The highest resident size so far, which never falls, so the difference of two readings is
    // growth. Linux gives it in kilobytes.
    return usage.ru_maxrss;
  }

  // The base number of trials, which tests with a slow reader divide.
  const int many = Trials(1000, 100'000);
  RandomSource chance;
};

TEST_F(BadInputTest, StickerFiles) {
  PlayAndQuit(1);
  const FilePath file = *std::filesystem::directory_iterator(TempFolder() / "Stickers");
  Survives(ReadFile(file), many, [](const std::string& bytes) {
    const Mesh mesh = DecodeStickerFile(bytes);
    // A mesh that is accepted must not refer to a vertex it lacks. The assertion leaves only this
    // lambda, so the next trial still runs.
    for (const uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
  });
}

TEST_F(BadInputTest, StoredTexts) {
  PlayAndQuit(1);
  const auto save = StoredSave(TempFolder());
  for (const auto& [key, text] : save) {
    // The trials are shared out among the keys of the save.
    Survives(text, many / save.size(), [&](const std::string& damaged) {
      // Starts each trial afresh, so that nothing read from the previous damaged text remains.
      RestartWorld();
      Service<Preferences>().SetString(key, damaged);
      PlayerData::Instance().SaveAll();
    });
  }
}

TEST_F(BadInputTest, ASaveWithAValueOutOfRangeStillPlays) {
  PlayAndQuit(6);
  const auto save = StoredSave(TempFolder());
  std::set<std::string> keys;
  for (const auto& entry : save) keys.insert(entry.first);
  for (int trial = 0; trial < Trials(20, 400); ++trial) {
    auto edited = save;
    // Takes the keys in turn, so with fewer trials than keys the last ones are not reached.
    const std::string& key = *std::next(keys.begin(), trial % keys.size());
    edited[key] = OutOfRange(edited[key]);
    SCOPED_TRACE(key + " = " + edited[key].substr(0, 2000));
    // Writes every key, not just the edited one, which undoes what the previous trial's game
    // stored and leaves one odd value at a time.
    PreferencesFile(TempFolder()).Store(edited, keys);
    EXPECT_NO_THROW(PlayAndQuit(1));
    // Stricter than Survives: the text is still well-formed, so the game must accept it without a
    // throw or a logged error.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // If the game threw, PlayAndQuit never reached its own restart.
    RestartWorld();
  }
}

TEST_F(BadInputTest, TheDatabaseFile) {
  PlayAndQuit(1);
  Survives(ReadFile(TempFolder() / "preferences.db"), many / 20, [&](const std::string& bytes) {
    // The old world goes before its folder is removed, and removing the whole folder also takes
    // away the database's side files.
    RestartWorld();
    std::filesystem::remove_all(TempFolder());
    WriteFile(TempFolder() / "preferences.db", bytes);
    Service<Preferences>().Open(TempFolder());
    PlayerData::Instance().SaveAll();
    RunFrames();
  });
}

TEST_F(BadInputTest, ADamagedSaveCostsNoStickerFile) {
  const FilePath database = TempFolder() / "preferences.db";
  // One kind of damage and what must follow. keepsRecord tells whether the chosen sticker's record
  // outlives it, and isShown whether its mesh can still be loaded.
  struct Damage {
    const char* what;
    std::function<void(int sticker)> apply;
    std::function<std::string(int sticker)> warning;
    bool keepsRecord = false;
    bool isShown = false;
  };
  // Losing the records must still leave the sticker files. A halved file keeps its record but has
  // no mesh. A counter of 2 lies below numbers in use, so counting on from it would overwrite
  // files.
  const Damage damages[] = {
      {"the saved stickers' text", [&](int) { CutStickerRecords(); },
       [](int) { return "kept under \"savedStickers.unreadable\""; }},
      {"the whole save", [&](int) { OverwriteDatabase(); },
       [&](int) { return "kept as " + database.string() + ".damaged-1"; }},
      {"one sticker file",
       [&](int sticker) {
         const std::string bytes = ReadFile(StickerFile(sticker));
         WriteFile(StickerFile(sticker), bytes.substr(0, bytes.size() / 2));
       },
       [](int sticker) { return fmt::format("Sticker - {} is not shown", sticker); }, true},
      {"the counter", [&](int) { StoreText("stickersMeshIndex", "2"); },
       [](int) { return "new ones are numbered from"; }, true, true},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    std::filesystem::remove_all(TempFolder());
    PlayAndQuit(4);
    const SavedStickers played = StoredStickers();
    ASSERT_GE(played.size(), 8u);
    // A sticker from the middle of the list, so there are others on both sides of it.
    const int damaged = played.at(played.size() / 2).stickerMeshIndex;
    damage.apply(damaged);
    // Taken after the damage, so a halved file must stay exactly as it was left and not be deleted
    // or rewritten.
    const auto before = StickerFiles();
    // Written after the listing above, because this leftover is the one file that must disappear.
    WriteFile(StickerFolder() / "3.sticker.77.tmp", "the start of a sticker that a kill cut short");
    // Only warnings from the starts that follow may satisfy the check below.
    warnings.clear();

    // Two more levels, and the start after them.
    PlayAndQuit(2);
    Launch();
    PlayUntilScreen(TypeScreen::CHOICE_PHASE_SCREEN);
    const auto after = StickerFiles();
    for (const auto& [name, bytes] : before) {
      EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " is lost";
    }
    EXPECT_GT(after.size(), before.size()) << "the new levels' stickers have files of their own";
    EXPECT_FALSE(after.contains("3.sticker.77.tmp"));
    EXPECT_THAT(warnings, Contains(HasSubstr(damage.warning(damaged))));
    // A new sticker never takes an old one's number; a record whose file cannot be read stays.
    const SavedStickers& records = PlayerData::Instance().savedStickers.Value;
    // Where the records were lost, a count of 0 shows that no new sticker was given the number of
    // a file that still exists.
    EXPECT_EQ(std::ranges::count(records, damaged, &saved::SavedSticker::stickerMeshIndex),
              damage.keepsRecord ? 1 : 0);
    if (damage.keepsRecord) {
      EXPECT_EQ(StickersMeshManager::GetMesh(damaged) != nullptr, damage.isShown);
    }
  }
}

TEST_F(BadInputTest, DamagesOneStartApartCostNoStickerFile) {
  constexpr int kLastNumber = std::numeric_limits<int>::max();
  const auto loseCounter = [&] { StoreText(StickersMeshManager::StickerMeshIndexKey, {}); };
  const auto setCounterBack = [&] { StoreText(StickersMeshManager::StickerMeshIndexKey, "1"); };
  // What a kill leaves of a sticker whose file was written and whose record was not committed:
  // the file keeps its temporary name as a second one.
  const auto killWhileWriting = [&] {
    // The stored counter is the number the next sticker would get, so this file lies just where
    // the game would write.
    const int next = std::stoi(StoredSave(TempFolder()).at("stickersMeshIndex"));
    WriteFile(StickerFile(next), ReadFile(StickerFile(0)));
    std::filesystem::create_hard_link(StickerFile(next),
                                      StickerFolder() / fmt::format("{}.sticker.42.tmp", next));
  };
  // The removal of a sticker that was dropped in a run that a kill ended before it could delete it.
  const std::string dropped = "1000.sticker";
  const auto noteRemoval = [&] {
    WriteFile(StickerFolder() / dropped, ReadFile(StickerFile(0)));
    StoreText("stickersToRemove", "1000");
  };
  const auto playWithoutListing = [&](int entries) {
    {
      // The fault lasts until the end of this block, so the checks below see the folder as it is.
      const ListingFault fault(StickerFolder(), entries);
      PlayAndQuit(2);
    }
    // As long as the folder cannot be listed in full, the removal must stay pending: neither the
    // file nor the note of it may go.
    EXPECT_TRUE(std::filesystem::exists(StickerFolder() / dropped));
    EXPECT_EQ(StoredSave(TempFolder())["stickersToRemove"], "1000");
  };
  // A disk that fails the start's first look at a file in the folder of stickers.
  const auto playWithoutALook = [&] {
    const CallFault fault(CallFault::Call::kLook, StickerFolder(), EIO, 1);
    PlayAndQuit(2);
    // Shows that the fault was really met; without a call the case would prove nothing.
    EXPECT_GT(fault.Calls(), 0);
  };
  // The folder of stickers may not be searched for a level: each of its stickers fails to save,
  // and the game plays on.
  const auto playWhileLooksFail = [&] {
    Launch({.extras = true});
    PlayLevels(1);
    const int level = Situation::Now().level;
    int refused = 0;
    {
      const CallFault fault(CallFault::Call::kLook, StickerFolder(), EACCES);
      // Each refused sticker interrupts PlayUntil with an Error, so playing is resumed until the
      // level is done.
      while (Situation::Now().level == level) {
        try {
          PlayUntil([&] { return Situation::Now().level > level; });
        } catch (const Error&) {
          const std::vector<std::string> errors = TakeErrors();
          // An Error without a logged message has another cause and must fail the test.
          if (errors.empty()) throw;
          EXPECT_THAT(errors, Each(HasSubstr("cannot look for")));
          ++refused;
        }
      }
    }
    EXPECT_GT(refused, 0);
    PlayLevels(1);
    Quit();
  };
  // Another program holds the save's lock while the player earns stickers, and then lets go.
  const auto playWhileCommitsFail = [&] {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((TempFolder() / "preferences.db").c_str(), &other), SQLITE_OK);
    // Taken before the launch, so the game cannot commit from its start on.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Launch({.extras = true});
    EXPECT_TRUE(RunUntil([&] { return HasErrors(); }));
    // Exactly one message, although the lock is still held.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    PlayLevels(1);
    // Closing the connection rolls its transaction back and frees the lock. The two seconds that
    // follow give the game time to commit before it quits.
    sqlite3_close(other);
    RunFor(2);
    Quit();
  };

  // One start of the game: the damage is done while it is not running, then it is played.
  struct Start {
    std::function<void()> damage;
    std::function<void()> play;  ///< Two levels when there is none.
  };
  struct Case {
    const char* what;
    std::vector<Start> starts;
  };
  // The starts of a case build on each other, since the folder is emptied only between cases. A
  // start with an empty damage shows how the game recovers by itself.
  const Case cases[] = {
      {"a kill as a sticker was written, with the saved stickers' text, then the counter set back",
       {{[&] {
          killWhileWriting();
          CutStickerRecords();
        }},
        {setCounterBack}}},
      {"a kill as a sticker was written, with the whole save, then the counter set back",
       {{[&] {
          killWhileWriting();
          OverwriteDatabase();
        }},
        {setCounterBack}}},
      {"a kill as a sticker was written, with a start that cannot look at it",
       {{killWhileWriting, playWithoutALook}, {[] {}}}},
      {"a folder that may not be searched for a level", {{[] {}, playWhileLooksFail}}},
      {"a file numbered 2147483647, with the counter lost", {{[&] {
         // The largest int: numbering on from the highest file would overflow.
         WriteFile(StickerFile(kLastNumber), ReadFile(StickerFile(1)));
         loseCounter();
       }}}},
      {"a folder that cannot be listed, at once and then midway, with the counter lost",
       {{[&] {
           loseCounter();
           noteRemoval();
         },
         [&] { playWithoutListing(0); }},
        {[&] {
           // Now neither the records nor the counter can tell which numbers are taken, and the
           // listing breaks off after some entries.
           CutStickerRecords();
           loseCounter();
         },
         [&] { playWithoutListing(5); }},
        {[] {}}}},
      {"records of missing files, with the counter unreadable, while commits fail",
       {{[&] {
           // With the files gone and the counter no number, only the records still show which
           // numbers were given out.
           for (const auto& file : StickerFiles()) {
             if (file.first != "0.sticker") std::filesystem::remove(StickerFolder() / file.first);
           }
           StoreText(StickersMeshManager::StickerMeshIndexKey, "x");
         },
         playWhileCommitsFail}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::filesystem::remove_all(TempFolder());
    PlayAndQuit(4);
    // Each file as it was when first seen: none may be lost or written over.
    std::map<std::string, std::string> seen;
    for (const Start& start : test.starts) {
      start.damage();
      for (auto& file : StickerFiles()) {
        // insert leaves an existing entry alone, so the bytes first seen for a name are the ones
        // compared in the end. Leftover temporary files are not recorded, as they may be deleted.
        if (FilePath(file.first).extension() == ".sticker") seen.insert(std::move(file));
      }
      start.play ? start.play() : PlayAndQuit(2);
    }
    // Read from disk before the last launch, so the comparison shows whether loading alone changes
    // or drops a record.
    const SavedStickers played = StoredStickers();
    Launch();
    PlayUntilScreen(TypeScreen::CHOICE_PHASE_SCREEN);

    EXPECT_EQ(PlayerData::Instance().savedStickers.Value, played) << "no record is lost";
    for (const saved::SavedSticker& record : played) {
      // This also covers the case that deletes files: a record may not remain without a mesh.
      EXPECT_TRUE(StickersMeshManager::GetMesh(record.stickerMeshIndex)) << record.stickerName;
    }
    const auto after = StickerFiles();
    for (const auto& [name, bytes] : seen) {
      if (name == dropped) {
        EXPECT_FALSE(after.contains(name)) << "a committed removal is carried out in the end";
      } else {
        EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " is lost";
      }
    }
    std::set<int> numbers;
    for (const saved::SavedSticker& record : played) numbers.insert(record.stickerMeshIndex);
    // A set drops duplicates, so it is smaller than the list if two records have the same number.
    EXPECT_EQ(numbers.size(), played.size()) << "no two stickers share a file";
  }
}

TEST_F(BadInputTest, TheConfiguration) {
  const FilePath file = TempFolder() / "config.json";
  // Holds a text, a number, a boolean and a list, so damage can strike each kind of value.
  WriteFile(file, R"({"eggFlow1": "mag, her", "achieveLevelStep": 4, "gdprApplicable": true,
                      "promoEndpoint": "http://127.0.0.1:1", "installedApps": ["a://", "b://"]})");
  SurvivesFile(file, many, [&] { LoadQuorKitConfig(file); });
}

TEST_F(BadInputTest, ThePromotionResponse) {
  // The second entry is empty and tries the reader on missing fields even before any damage.
  Survives(R"({"lines": [{"external_id": "a.1", "app_title": "A", "creative_type": "video",
                          "creative_url": "http://127.0.0.1/a", "hasCatalog": true}, {}]})",
           many, [](const std::string& body) {
             for (const auto& line :
                  CrossPromoResponse::Parse(body).value_or(CrossPromoResponse{}).Lines) {
               // A name with a slash could lead out of its folder, and "../" is among the pieces
               // that are inserted. A refused response gives no lines to check.
               ASSERT_TRUE(!line.HasSafeId() || line.GetLocalName().find('/') == std::string::npos);
             }
           });
}

TEST_F(BadInputTest, XmlSaves) {
  const FilePath file = TempFolder() / "data.uml";
  SaveData data;
  for (const SaveData::Value& value :
       std::vector<SaveData::Value>{true, 3, 0.5, "text", kUp, kNoRotation}) {
    // One value of each kind, keyed by its index in the variant, so that no value replaces
    // another.
    data.Set(std::to_string(value.index()), value);
  }
  data.Save(file);
  SurvivesFile(file, many, [&] { SaveData::Load(file); });
}

TEST_F(BadInputTest, Snapshots) {
  Launch();
  PlayLevels(1);
  WriteSnapshot({.id = "a", .label = "A", .values = ZandleSaveProvider().CreateSave()});
  SurvivesFile(*std::filesystem::directory_iterator(TempFolder() / "Snapshots"), many, [] {
    // Reading alone is not enough: whatever is still accepted is also restored into the running
    // game.
    for (const SaveContainer& snapshot : ReadSnapshots())
      ZandleSaveProvider().RestoreSave(snapshot.values);
  });
}

}  // namespace
}  // namespace eggshelf
