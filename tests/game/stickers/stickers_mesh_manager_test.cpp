/*
 * Saves triangle meshes as numbered files in a temporary folder, restarts the world over that
 * folder and checks which stickers, numbers and files come through. Launch stands for the start of
 * a run and RunFrames lets pending changes be committed, so the place of these calls among the
 * saves decides what the next run finds. Two larger tests copy the folder during a commit or make
 * file calls fail while stickers are saved. The last tests check the file format against byte
 * strings and sizes worked out by hand.
 */
#include "game/stickers/stickers_mesh_manager.h"

#include "engine/core/error.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/stickers/baked_sticker.h"
#include "game/stickers/sticker_file.h"
#include "support/file_faults.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Spaces are dropped first because the loop takes two characters for a byte: "0a 00" becomes the
// two bytes 10 and 0. Zero bytes are kept, as the string carries its own length.
std::string Bytes(std::string hex) {
  std::erase(hex, ' ');
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

const std::string kPositions =
    "00000000 00000000 00000000  0000803f 00000000 00000000  00000000 00000040 00000000";
// The pieces stay separate so that the tests on unused chunks and damaged files can leave one out,
// repeat it or put others in between.
const std::string kHeader = "4d657368 03000000 01000000" + kPositions;
const std::string kNormals =
    "02 00000000 00000000 000080bf  00000000 00000000 000080bf  00000000 00000000 000080bf";
const std::string kColors = "04 ff0000ff 00ff00ff 0000ff00";
const std::string kUvs = "06 02 00000000 00000000  0000803f 00000000  00000000 0000803f";
const std::string kIndices = "0a 00 03000000 01 00 02 01";
// What Triangle() must encode to, byte for byte, so a change to one of them needs the same change
// in the other.
const std::string kTriangleFile = Bytes(kHeader + kNormals + kColors + kUvs + kIndices + "00");

std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}};
  mesh->normals.assign(3, {0, 0, -1});
  mesh->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 0)};
  mesh->uvs = {{0, 0}, {1, 0}, {0, 1}};
  mesh->indices = {0, 2, 1};
  return mesh;
}

class StickersMeshManagerTest : public WorldTest {
 protected:
  StickersMeshManagerTest() { Launch(); }

  // Starts a new run over the same folder. No frame is run before the restart, so changes that
  // still wait for a commit are not given one here.
  void Launch() {
    RestartWorld();
    Service<Preferences>().Open(TempFolder());
  }
  // The number is written without leading zeros: 12 gives 12.sticker and not 012.sticker, a
  // difference that one case below relies on.
  FilePath FileOf(int index) { return TempFolder() / fmt::format("Stickers/{}.sticker", index); }
  // Puts the bytes in place of sticker 0 and reads them without AddSticker, so malformed files can
  // be tried one after another.
  std::shared_ptr<Mesh> Read(const std::string& bytes) {
    WriteFile(FileOf(0), bytes);
    return StickersMeshManager::ReadSticker(0);
  }
};

TEST_F(StickersMeshManagerTest, StickersOutliveARunThatNeverEndedItsPhase) {
  EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), 0);
  EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), 1);
  // No frame has run yet: the file is complete as soon as AddSticker returns.
  EXPECT_EQ(ReadFile(FileOf(1)), kTriangleFile);
  std::filesystem::remove(FileOf(0));

  Launch();
  // Numbering goes on at 2, although file 0 is gone and the first run had no frame after its
  // saves.
  EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), 2);
  EXPECT_EQ(EncodeStickerFile(*StickersMeshManager::GetMesh(1)), kTriangleFile);
  EXPECT_TRUE(StickersMeshManager::GetMesh(1)->keepsTriangles);
  EXPECT_EQ(StickersMeshManager::GetMesh(0), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("[StickersMeshManager] Sticker - 0 not found"));
  EXPECT_EQ(StickersMeshManager::GetMesh(3), nullptr);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(StickersMeshManagerTest, ARemovedFileGoesWithTheNextCommitAndIsNoFaultAtTheNextStart) {
  for (int i = 0; i < 3; ++i) StickersMeshManager::AddSticker(Triangle());
  StickersMeshManager::RemoveStickers({0, 2});
  EXPECT_TRUE(std::filesystem::exists(FileOf(0))) << "nothing has been committed yet";
  RunFrames();
  EXPECT_FALSE(std::filesystem::exists(FileOf(0)) || std::filesystem::exists(FileOf(2)));
  EXPECT_TRUE(std::filesystem::exists(FileOf(1)));

  Launch();
  EXPECT_THAT(StickersMeshManager::StoredIndexes(), ElementsAre(1));
  // The freed 0 and 2 are not reused; the number after the highest one given out comes next.
  EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), 3);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(StickersMeshManagerTest, TheStartDeletesOnlyTheFilesThatNoCommittedRecordCanName) {
  // A copy of what a kill would leave at the end of the store's next commit. The database changes
  // in place, so it is copied; the stickers' names are linked, as a second name of a file is.
  const FilePath killed = TempFolder() / "killed";
  bool isKilled = false;
  World::Current().Schedule(Stage::Commit, [&] {
    // The callback may run at every commit, so the flag picks the one to copy, and the exchange
    // clears it so that a later commit does not copy again.
    if (!std::exchange(isKilled, false)) return;
    std::filesystem::create_directory(killed);
    for (const char* name : {"preferences.db", "preferences.db-wal"}) {
      std::filesystem::copy(TempFolder() / name, killed / name);
    }
    // A link keeps 1.sticker readable under the copied folder after the running store has deleted
    // its own name for it.
    std::filesystem::copy(TempFolder() / "Stickers", killed / "Stickers",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::create_hard_links);
  });
  for (int i = 0; i < 3; ++i) StickersMeshManager::AddSticker(Triangle());
  RunFrames();
  StickersMeshManager::RemoveStickers({1});
  // Written, but neither a record of it nor the counter that hands out its number is committed.
  ASSERT_TRUE(StickersMeshManager::WriteSticker(3, *Triangle()));
  isKilled = true;
  RunFrames();
  EXPECT_FALSE(std::filesystem::exists(FileOf(1)));

  // Launch would open the folder of the run that went on, so the restart is written out here to
  // open the copy instead.
  RestartWorld();
  Service<Preferences>().Open(killed);
  // Shows that the copy was taken before the deletion. Without this file the check that 1 is gone
  // would prove nothing about the start.
  ASSERT_TRUE(std::filesystem::exists(killed / "Stickers/1.sticker"));
  StickersMeshManager::Initialize();
  // 0 and 2 are named by no record here, but their drop was never committed.
  EXPECT_THAT(StickersMeshManager::StoredIndexes(), ElementsAre(0, 2));
  // The file that was written for 3 must not block the number, which is handed out as if it had
  // not been used.
  EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), 3);
  EXPECT_FALSE(StickersMeshManager::IsLost(0) || StickersMeshManager::IsLost(2));
  EXPECT_TRUE(StickersMeshManager::IsLost(1));
}

TEST_F(StickersMeshManagerTest, ACounterThatDamageSentFarAheadCostsNoTimeNorMemory) {
  constexpr int kLast = std::numeric_limits<int>::max();
  StickersMeshManager::AddSticker(Triangle());
  // The counter holds the next number to give out. kLast - 1 is still used, then the search goes
  // on from the bottom, where 0 has a file and 1 is free, so kLast itself is not handed out.
  Service<Preferences>().SetInt(StickersMeshManager::StickerMeshIndexKey, kLast - 1);

  Launch();
  EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), kLast - 1);
  EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), 1) << "the top goes on with 0's free ones";
  EXPECT_TRUE(StickersMeshManager::GetMesh(0));
  EXPECT_TRUE(StickersMeshManager::IsLost(2));
}

TEST_F(StickersMeshManagerTest, StickersAreSavedOnEveryFileSystemAndPastTheTopOfTheNumbers) {
  using Call = CallFault::Call;
  // The highest number that is handed out, one less than the largest int and so one less than
  // kLast in the test before.
  constexpr int kLast = std::numeric_limits<int>::max() - 1;
  constexpr int kRefused = -1;  ///< A save that ends at once with an error.
  const FilePath folder = TempFolder() / "Stickers";
  struct Refusal {
    Call call;
    int error = 0;
    FilePath where;  ///< Every name in the folder when empty.
  };
  const std::vector<Refusal> noLinkNorRename = {{Call::kLink, EPERM}, {Call::kRename, EINVAL}};
  // Takes the list by value, so noLinkNorRename stays as it is. The added refusal has to come
  // last, because the loop below takes the expected error text and the count of calls from the
  // back of the list.
  const auto with = [](std::vector<Refusal> refusals, Refusal last) {
    refusals.push_back(std::move(last));
    return refusals;
  };
  struct Case {
    const char* what;
    std::function<void()> plant;  ///< Before the start.
    std::vector<Refusal> refusals;
    std::vector<int> numbers;  ///< Of the stickers saved meanwhile.
    int next = 0;              ///< The number of the first one after that.
  };
  // Stickers 0 to 2 exist when a case begins, so 3 is the first free number. A refused save does
  // not use up its number, which is why next is 3 after one refusal as well as after two.
  const Case cases[] = {
      {"a folder that may not be searched", {}, {{Call::kLook, EACCES}}, {kRefused, kRefused}, 3},
      {"a failing disk", {}, {{Call::kLook, EIO}}, {kRefused}, 3},
      {"links that are not built", {}, {{Call::kLink, ENOSYS}}, {3, 4}, 5},
      {"links to a file that has too many", {}, {{Call::kLink, EMLINK}}, {3, 4}, 5},
      {"links, and renames without replacing, that are not allowed",
       {},
       noLinkNorRename,
       {3, 4},
       5},
      {"no links nor renames, and a full disk as the file is made",
       {},
       with(noLinkNorRename, {Call::kOpen, ENOSPC, FileOf(3)}),
       {kRefused},
       3},
      {"no links nor renames, and a disk that fills as the file is written",
       {},
       with(noLinkNorRename, {Call::kClose, ENOSPC, FileOf(3)}),
       {kRefused},
       3},
      {"a counter close to the top",
       [] { Service<Preferences>().SetInt(StickersMeshManager::StickerMeshIndexKey, kLast - 1); },
       {},
       {kLast - 1, kLast, 3},
       4},
      {"a name with a leading zero, on a file with its temporary name",
       [&] {
         // Moves the numbering on to 13, although just three stickers were saved before it.
         WriteFile(FileOf(12), kTriangleFile);
         // This is not the name that sticker 12 is stored under, so the file and its second name
         // must keep their content.
         WriteFile(folder / "012.sticker", "another program's");
         std::filesystem::create_hard_link(folder / "012.sticker", folder / "012.sticker.42.tmp");
       },
       {},
       {13},
       14},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::filesystem::remove_all(TempFolder());
    Launch();
    for (int i = 0; i < 3; ++i) StickersMeshManager::AddSticker(Triangle());
    RunFrames();
    if (test.plant) test.plant();
    // Filled after plant has run, so that planted files count among those whose bytes must not
    // change.
    std::map<FilePath, std::string> before;
    for (const FilePath& file : std::filesystem::directory_iterator(folder)) {
      before[file] = ReadFile(file);
    }
    Launch();
    // Runs ahead of the faults, so that the refusals meet the saves and not the start.
    StickersMeshManager::Initialize();

    std::set<FilePath> saved;
    {
      // Owned by this block, because the save after it has to succeed and take the number in next.
      std::vector<std::unique_ptr<CallFault>> faults;
      for (const Refusal& refusal : test.refusals) {
        // Fewer than forever, so that a search that would not end shows as one that runs on.
        faults.push_back(std::make_unique<CallFault>(
            refusal.call, refusal.where.empty() ? folder : refusal.where, refusal.error, 100));
      }
      for (size_t i = 0; i < test.numbers.size(); ++i) {
        if (test.numbers[i] != kRefused) {
          EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), test.numbers[i]);
          saved.insert(FileOf(test.numbers[i]));
          continue;
        }
        try {
          const int number = StickersMeshManager::AddSticker(Triangle());
          ADD_FAILURE() << "saved as " << number;
        } catch (const Error& error) {
          // FileOf(3) fits the refused cases because each of them stands at number 3 when it
          // saves.
          EXPECT_THAT(error.what(), HasSubstr(FileOf(3).string()));
          EXPECT_THAT(error.what(), HasSubstr(std::strerror(test.refusals.back().error)));
        }
        // The first refused save brings the last fault to 1 call and the second brings it to 2, so
        // a save that tried again after its refusal would fail here.
        EXPECT_EQ(faults.back()->Calls(), i + 1) << "the save ends where it is refused";
      }
      // If the empty mesh did replace sticker 0, the comparison with the bytes in before would
      // show it.
      EXPECT_FALSE(StickersMeshManager::WriteSticker(0, Mesh())) << "0 has a file";
      RunFrames();
    }
    EXPECT_EQ(StickersMeshManager::AddSticker(Triangle()), test.next);
    saved.insert(FileOf(test.next));
    RunFrames();

    Launch();
    StickersMeshManager::Initialize();
    std::set<FilePath> left;
    // Sorts what is there after one more start: an old file must have its old bytes, and a new one
    // must be a saved sticker, which brings forgotten temporary files to light.
    for (const FilePath& file : std::filesystem::directory_iterator(folder)) {
      if (before.contains(file)) {
        EXPECT_EQ(ReadFile(file), before.at(file)) << file;
      } else {
        EXPECT_TRUE(saved.contains(file)) << file << " is left behind";
        left.insert(file);
      }
    }
    EXPECT_EQ(left, saved);
    for (const FilePath& file : saved) {
      const int number = std::stoi(file.stem().string());
      const std::shared_ptr<Mesh> mesh = StickersMeshManager::GetMesh(number);
      EXPECT_TRUE(mesh && EncodeStickerFile(*mesh) == kTriangleFile) << file << " is lost";
    }
  }
}

TEST_F(StickersMeshManagerTest, ABakedStickerShowsItsRecordWithAMaterialOfItsOwn) {
  const auto shared = Material::Create("Sticker");
  auto* sticker = CreateNode("Sticker")->Add<BakedSticker>();
  sticker->scalablePoint = sticker->node()->AddChild("Scalable");
  sticker->meshRenderer = AddMesh(sticker->scalablePoint, nullptr, shared);
  saved::SavedSticker record;
  record.localPosition = {0, 1, 0};
  record.mainLocalScale = Vec3(2);
  record.localScale = Vec3(0.25f);
  record.stickerAngleOffset = {0, 0, 90};
  // Takes number 0, so that the record refers to 1 and a sticker that showed the first mesh would
  // fail.
  StickersMeshManager::AddSticker(Triangle());
  record.stickerMeshIndex = StickersMeshManager::AddSticker(Triangle());

  sticker->Create(3, record, Sprite(), nullptr);
  // The scales multiply to 2 * 0.25 = 0.5, the turn of 90 degrees about z takes right to up, and
  // the position adds 1, which gives y = 1.5.
  EXPECT_THAT(sticker->scalablePoint->TransformPoint(kRight), IsNear({0, 1.5f, 0}));
  // Pointers are compared, so GetMesh has to hand out the same object that the sticker was given.
  EXPECT_EQ(sticker->meshRenderer->sharedMesh, StickersMeshManager::GetMesh(1));
  EXPECT_EQ(sticker->meshRenderer->sharedMaterial()->renderQueue(), 2453);
  EXPECT_NE(shared->renderQueue(), 2453);
}

TEST_F(StickersMeshManagerTest, IndicesTakeTheFewestBytesThatHoldThem) {
  for (const auto& [largest, size] : {std::pair{255u, 1}, {256u, 2}, {65535u, 2}, {65536u, 4}}) {
    Mesh mesh;
    mesh.positions.resize(largest + 1);
    mesh.indices = {0, 1, largest};
    const std::string bytes = EncodeStickerFile(mesh);
    // There are 12 bytes before the positions, 12 for a position, 7 before the indices and 1 at
    // the end. With 255 as the largest index that is 12 + 12 * 256 + 7 + 3 + 1 = 3095 bytes; with
    // 256 it is one position and three index bytes more, 3110.
    EXPECT_EQ(bytes.size(), 12 + 12 * mesh.positions.size() + 7 + 3 * size + 1);
    EXPECT_EQ(DecodeStickerFile(bytes).indices, mesh.indices);
  }
}

TEST_F(StickersMeshManagerTest, ChunksThatAStickerHasNoUseForArePassedOver) {
  const auto zeros = [](size_t bytes) { return std::string(2 * bytes, '0'); };
  // kIndices comes last, so its indices are found only if the reader steps over exactly the length
  // of the chunks before it.
  const auto mesh = Read(Bytes(kHeader + "01 8201" + zeros(130) + "05" + zeros(3 * 32) + "7f" +
                               "09 04" + zeros(3 * 16) + "0b 01000000" + zeros(64) +
                               "0c 01 61 02000000" + zeros(2 * (4 + 3 * 36)) + kIndices));
  ASSERT_NE(mesh, nullptr);
  EXPECT_THAT(mesh->indices, ElementsAre(0, 2, 1));
}

TEST_F(StickersMeshManagerTest, ADamagedFileGivesNoMeshAndAWarning) {
  std::vector<std::string> files = {
      Bytes("4d657369 03000000 01000000" + kPositions + kIndices + "00"),
      Bytes("4d657368 ffffff7f 01000000" + kPositions + kIndices + "00"),
      Bytes("4d657368 03000000 ffffffff" + kPositions + kIndices + "00"),
      Bytes(kHeader + "0a 00 fcffff7f 09 00"),
      Bytes(kHeader + "0a 00 03000000 01 00 03 01 00"),
      Bytes(kHeader + kIndices + kIndices + "00"),
  };
  // The prefixes run from the empty file to one that is two bytes short. A cut that falls between
  // two chunks, such as the 48 bytes of kHeader alone, must give no mesh either.
  for (size_t size = 0; size < kTriangleFile.size() - 1; ++size) {
    files.push_back(kTriangleFile.substr(0, size));
  }
  for (const std::string& file : files) EXPECT_EQ(Read(file), nullptr) << file.size();
  // One warning for a file: the 6 written out above and the 134 prefixes make 140.
  EXPECT_EQ(warnings.size(), files.size());
}

}  // namespace
}  // namespace eggshelf
