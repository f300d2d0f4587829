#include "game/stickers/stickers_mesh_manager.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/save/player_data.h"
#include "game/save/stored_value.h"
#include "game/stickers/sticker_file.h"

namespace eggshelf {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kBenchmarkRounds = 300;
/// No sticker is numbered so, since the count past it would not fit.
constexpr int kNoNumber = std::numeric_limits<int>::max();

bool IsOnDisk() { return !Service<Preferences>().Folder().empty(); }
FilePath StickersFolder() { return Service<Preferences>().Folder() / "Stickers"; }
FilePath FileOf(int index) { return StickersFolder() / fmt::format("{}.sticker", index); }

/// The files of stickers that were dropped, in the commit that drops them, until they are gone.
constexpr const char* kRemovalsKey = "stickersToRemove";

/// Whether the number's file is there; a look that fails raises an error.
bool HasFile(int index) { return IsOnDisk() && IsThere(FileOf(index)); }

/// Whether the number's file is known not to be there; one that cannot be looked at for the
/// moment may still be.
bool IsAbsent(int index) {
  try {
    return !HasFile(index);
  } catch (const Error&) {
    return false;
  }
}

/// The text as a sticker's number, which it gives in plain decimal: "012" is no number, so that
/// no two names are of one number.
std::optional<int> NumberIn(std::string_view text) {
  int index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc() || end != text.data() + text.size() || index < 0 ||
      (text.size() > 1 && text.front() == '0')) {
    return std::nullopt;
  }
  return index;
}

std::optional<int> NumberOf(const FilePath& file) {
  if (file.extension() != ".sticker") return std::nullopt;
  return NumberIn(file.stem().string());
}

/// Deletes the file, and says whether it is gone.
bool Remove(const FilePath& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  return !error;
}

/// The mesh of a file that is there, or null if it is damaged or cannot be read.
std::shared_ptr<Mesh> DecodeSticker(int index) {
  try {
    return std::make_shared<Mesh>(DecodeStickerFile(ReadFile(FileOf(index))));
  } catch (const Error& error) {
    LogWarning("[StickersMeshManager] Sticker - {} is not shown: {}", index, error.what());
    return nullptr;
  }
}

std::string ToText(const std::vector<int>& indexes) {
  return fmt::format("{}", fmt::join(indexes, " "));
}

/// Nothing when the text is not a list of numbers.
std::optional<std::vector<int>> FromText(std::string_view text) {
  std::vector<int> indexes;
  for (const auto word : std::views::split(text, ' ')) {
    const std::optional<int> index = NumberIn(std::string_view(word.begin(), word.end()));
    if (!index) return std::nullopt;
    indexes.push_back(*index);
  }
  return indexes;
}

/// The numbers that the saved records name.
std::set<int> NamedNumbers() {
  std::set<int> named;
  for (const saved::SavedSticker& record : PlayerData::Instance().savedStickers.Value) {
    named.insert(record.stickerMeshIndex);
  }
  return named;
}

struct StickerMeshes {
  /// A file to delete once the preferences have gone past this many commits.
  struct Removal {
    int index = 0;
    int commits = 0;
  };
  /// The second name of a new file, which goes once the preferences have gone past this many
  /// commits, and so have committed the record of its sticker.
  struct Unsaved {
    FilePath temporary;
    int commits = 0;
  };

  StickerMeshes() {
    World::Current().Schedule(Stage::Commit, [this] { EndCommit(); });
  }

  void EndCommit() {
    const int commits = Service<Preferences>().Commits();
    std::erase_if(unsaved, [&](const Unsaved& file) {
      if (file.commits >= commits) return false;
      Remove(file.temporary);
      return true;
    });
    const auto isDue = [&](const Removal& removal) { return removal.commits < commits; };
    if (std::ranges::none_of(removals, isDue)) return;
    // A record may name the number again by now, such as one put back: its file stays.
    const std::set<int> named = NamedNumbers();
    std::erase_if(removals, [&](const Removal& removal) {
      if (!isDue(removal)) return false;
      if (!named.contains(removal.index) && !Remove(FileOf(removal.index))) {
        leftBehind.push_back(removal.index);
      }
      return true;
    });
    NoteRemovals();
  }

  /// Written with the records that the removals drop, and so committed with them.
  void NoteRemovals() const {
    std::vector<int> indexes = leftBehind;
    for (const Removal& removal : removals) indexes.push_back(removal.index);
    Preferences& preferences = Service<Preferences>();
    if (indexes.empty()) {
      preferences.DeleteKey(kRemovalsKey);
    } else {
      preferences.SetString(kRemovalsKey, ToText(indexes));
    }
  }

  /// Whether the number has a mesh, or a file that is yet to be deleted.
  bool IsTaken(int index) const {
    return byNumber.contains(index) || std::ranges::count(leftBehind, index) > 0 ||
           std::ranges::count(removals, index, &Removal::index) > 0;
  }

  bool isLoaded = false;
  int next = 0;  ///< The number to hand out next, if it is free.
  /// What the files held at the start, null where one could not be read, and what was added since.
  /// A damaged counter may be far beyond them, so only the numbers in use take room.
  std::map<int, std::shared_ptr<Mesh>> byNumber;
  /// The numbers below `next` without a mesh whose loss a record has brought to light.
  std::set<int> reported;
  std::vector<Removal> removals;
  /// Files that could not be deleted, for the next start to try again.
  std::vector<int> leftBehind;
  std::vector<Unsaved> unsaved;
};

StickerMeshes& Loaded() {
  StickersMeshManager::Initialize();
  return Service<StickerMeshes>();
}

/// The counter is committed with every record, so no record that was ever committed names a
/// number from it on. Nothing when it is not there or cannot be read.
std::optional<int> CommittedCount() {
  const int count = Service<Preferences>().GetInt(StickersMeshManager::StickerMeshIndexKey, -1);
  return count >= 0 ? std::optional(count) : std::nullopt;
}

int StoredCount() { return CommittedCount().value_or(0); }

/// The numbers of the files whose records were dropped, and the drop committed, in a run that
/// ended before it could delete them.
std::vector<int> CommittedRemovals() {
  Preferences& preferences = Service<Preferences>();
  if (!preferences.HasKey(kRemovalsKey)) return {};
  std::optional<std::vector<int>> indexes = FromText(preferences.GetString(kRemovalsKey));
  if (!indexes) KeepUnreadable(kRemovalsKey);
  return indexes.value_or(std::vector<int>());
}

/// Whether the records were read as they were committed: were the store or their text set aside
/// at this start, a number that none of them names might still be named by one.
bool AreRecordsWhole() {
  return !Service<Preferences>().WasSetAside() &&
         !PlayerData::Instance().savedStickers.WasSetAside();
}

/// Whether the file that still has its temporary name on it is of a sticker whose record was
/// never committed, rather than of one whose temporary name a kill kept from being removed after
/// that: no record names the number, and the counter, which is committed with every record, does
/// not count it.
bool IsUnsaved(int index, const std::set<int>& named, std::optional<int> committed) {
  return !named.contains(index) && !(committed && index < *committed);
}

/// Deletes the files of the listing that no record can name: those whose drop was committed, and
/// those that a kill kept from being named. Keeps every other one, since a record that names it
/// may have been set aside; `kept` has their numbers. Takes away the temporaries of writes. Only
/// names that a sticker file is given are looked at, and only the file looked at is deleted.
void SweepListing(StickerMeshes& store, const std::vector<FilePath>& listing,
                  std::optional<int> committed, std::set<int>& kept) {
  const std::vector<int> removals = CommittedRemovals();
  const std::set<int> named = NamedNumbers();
  const bool areRecordsWhole = AreRecordsWhole();
  std::set<int> removed;
  for (const FilePath& path : listing) {
    if (!IsUnfinishedWrite(path)) continue;
    const FilePath file = TargetOf(path);
    const std::optional<int> index = NumberOf(file);
    if (!index) continue;
    // A temporary that is another file, or none, is of a write that never got so far.
    const std::optional<bool> isSecondName = AreOneFile(path, file);
    if (!isSecondName) continue;  // Both stay until a look can tell.
    if (*isSecondName && areRecordsWhole && IsUnsaved(*index, named, committed)) {
      if (!Remove(file)) continue;  // Both names stay for the next start.
      removed.insert(*index);
    }
    Remove(path);
  }
  for (const FilePath& path : listing) {
    const std::optional<int> index = NumberOf(path);
    if (!index || removed.contains(*index)) continue;
    if (named.contains(*index) || std::ranges::count(removals, *index) == 0) {
      kept.insert(*index);
    } else if (!Remove(path)) {
      store.leftBehind.push_back(*index);
    }
  }
  store.NoteRemovals();
}

/// The number that new stickers start from: past the counter and every file kept, so that none
/// takes the number of a record that was set aside. Where that leaves no number, the free ones
/// from 0 are handed out.
int FirstNumber(std::optional<int> committed, const std::set<int>& kept) {
  const int64_t past =
      std::max<int64_t>(committed.value_or(0), kept.empty() ? 0 : int64_t{*kept.rbegin()} + 1);
  const int count = past < kNoNumber ? static_cast<int>(past) : 0;
  if (count != committed && (committed || !kept.empty())) {
    LogWarning(
        "[StickersMeshManager] The count of stickers is lost, behind its files or at its end; "
        "new ones are numbered from {}",
        count);
    Service<Preferences>().SetInt(StickersMeshManager::StickerMeshIndexKey, count);
  }
  return count;
}

/// Deletes what no record can name, and gives the number that new stickers start from. A folder
/// that cannot be listed costs nothing: the files that the records name are read, the noted
/// removals wait for the next start, and no new file is written over one that is there.
int SweepFolder(StickerMeshes& store, std::set<int>& kept) {
  const std::optional<int> committed = CommittedCount();
  if (const std::optional<std::vector<FilePath>> listing = ListFolder(StickersFolder())) {
    SweepListing(store, *listing, committed, kept);
  } else {
    LogWarning(
        "[StickersMeshManager] The folder of stickers cannot be listed; nothing in it is "
        "deleted until it can be");
    for (const int index : NamedNumbers()) {
      if (!IsAbsent(index)) kept.insert(index);
    }
    store.leftBehind = CommittedRemovals();
  }
  return FirstNumber(committed, kept);
}

int64_t WholeSecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration_cast<std::chrono::seconds>(Stopwatch::now() - start).count();
}

}  // namespace

void StickersMeshManager::Initialize() {
  StickerMeshes& store = Service<StickerMeshes>();
  if (std::exchange(store.isLoaded, true)) return;
  const auto start = Stopwatch::now();
  std::set<int> kept;
  store.next = IsOnDisk() ? SweepFolder(store, kept) : StoredCount();
  if (kept.empty()) {
    std::error_code ignored;  // Writing the first sticker reports it.
    if (IsOnDisk()) std::filesystem::create_directories(StickersFolder(), ignored);
    return;
  }
  // The files of dropped stickers are deleted, so a missing one is a fault only if it is used.
  for (const int index : kept) store.byNumber[index] = DecodeSticker(index);
  Log("[StickersMeshManager] Stickers initialization took {} seconds, count: {}",
      WholeSecondsSince(start), store.next);
}

int StickersMeshManager::AddSticker(std::shared_ptr<Mesh> stickerMesh) {
  StickerMeshes& store = Loaded();
  // From the counter on, and past the top from 0, as a start does. Whatever the counter says, a
  // number whose file is there is passed over, since a record that was set aside may name it; but
  // only a mesh or a file known to be there, so that the search is as long as what is really
  // there, and a look that fails ends the save. The look comes first so that a run of files that a
  // folder that could not be listed leaves unknown costs no writes; the write is what makes sure.
  for (int64_t step = 0; step < kNoNumber; ++step) {
    const int index = static_cast<int>((store.next + step) % kNoNumber);
    if (store.IsTaken(index) || HasFile(index) || !WriteSticker(index, *stickerMesh)) continue;
    store.byNumber[index] = std::move(stickerMesh);
    store.next = index + 1;
    // Committed with the sticker's record, so that a kill cannot hand its number out again.
    SaveLastStickers();
    return index;
  }
  throw Error("No sticker number is left");
}

std::shared_ptr<Mesh> StickersMeshManager::GetMesh(int index) {
  StickerMeshes& store = Loaded();
  if (const auto found = store.byNumber.find(index); found != store.byNumber.end()) {
    return found->second;
  }
  if (index < 0 || index >= store.next) {
    LogWarning("[StickersMeshManager] Sticker - {} is unknown", index);
  } else if (store.reported.insert(index).second) {
    LogError("[StickersMeshManager] Sticker - {} not found", index);
  }
  return nullptr;
}

bool StickersMeshManager::IsLost(int index) {
  const StickerMeshes& store = Loaded();
  return index < 0 || (!store.byNumber.contains(index) && IsAbsent(index));
}

void StickersMeshManager::SaveLastStickers() {
  Service<Preferences>().SetInt(StickerMeshIndexKey, Loaded().next);
}

void StickersMeshManager::RemoveStickers(const std::vector<int>& indexes) {
  if (!IsOnDisk()) return;
  StickerMeshes& store = Service<StickerMeshes>();
  for (const int index : indexes) {
    store.removals.push_back({index, Service<Preferences>().Commits()});
  }
  store.NoteRemovals();
}

std::set<int> StickersMeshManager::StoredIndexes() {
  std::set<int> indexes;
  if (!IsOnDisk()) return indexes;
  for (const FilePath& path : ListFolder(StickersFolder()).value_or(std::vector<FilePath>())) {
    if (const std::optional<int> index = NumberOf(path)) indexes.insert(*index);
  }
  return indexes;
}

std::shared_ptr<Mesh> StickersMeshManager::ReadSticker(int index) {
  if (IsAbsent(index)) {
    LogError("[StickersMeshManager] Sticker - {} not found", index);
    return nullptr;
  }
  return DecodeSticker(index);
}

bool StickersMeshManager::WriteSticker(int index, const Mesh& mesh) {
  if (!IsOnDisk()) return true;
  const NewFile file = WriteNewFile(FileOf(index), EncodeStickerFile(mesh));
  if (!file.secondName.empty()) {
    Service<StickerMeshes>().unsaved.push_back({file.secondName, Service<Preferences>().Commits()});
  }
  return file.isWritten;
}

void StickersMeshManager::Benchmark() {
  const auto start = Stopwatch::now();
  const int count = StoredCount();
  const int64_t reads = int64_t{count} * kBenchmarkRounds;
  // The results are dropped: putting them in the table would renumber the player's stickers.
  for (int64_t read = 0; read < reads; ++read) ReadSticker(static_cast<int>(read % count));
  Log("[StickersMeshManager] Benchmark took {} seconds, benchmarked count {}",
      WholeSecondsSince(start), reads);
}

}  // namespace eggshelf
