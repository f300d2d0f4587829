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

bool IsOnDisk() { return !Service<Preferences>().Folder().empty(); }
FilePath StickersFolder() { return Service<Preferences>().Folder() / "Stickers"; }
FilePath FileOf(int index) { return StickersFolder() / fmt::format("{}.sticker", index); }

/// The files of stickers that were dropped, in the commit that drops them, until they are gone.
constexpr const char* kRemovalsKey = "stickersToRemove";

/// Whether the number's file is known not to be there; one that cannot be looked at for the
/// moment may still be.
bool IsAbsent(int index) {
  std::error_code ignored;
  return !IsOnDisk() || std::filesystem::status(FileOf(index), ignored).type() ==
                            std::filesystem::file_type::not_found;
}

/// The text as a sticker's number.
std::optional<int> NumberIn(std::string_view text) {
  int index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc() || end != text.data() + text.size() || index < 0) return std::nullopt;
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

struct StickerMeshes {
  /// A file to delete once the preferences have gone past this many commits.
  struct Removal {
    int index = 0;
    int commits = 0;
  };

  StickerMeshes() {
    World::Current().Schedule(Stage::Commit, [this] { RemoveCommitted(); });
  }

  void RemoveCommitted() {
    if (removals.empty()) return;
    const int commits = Service<Preferences>().Commits();
    const size_t removed = std::erase_if(removals, [&](const Removal& removal) {
      if (removal.commits >= commits) return false;
      if (!Remove(FileOf(removal.index))) leftBehind.push_back(removal.index);
      return true;
    });
    if (removed > 0) NoteRemovals();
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

  bool isLoaded = false;
  int next = 0;  ///< The next free number.
  /// What the files held at the start, null where one could not be read, and what was added since.
  /// A damaged counter may be far beyond them, so only the numbers in use take room.
  std::map<int, std::shared_ptr<Mesh>> byNumber;
  /// The numbers below `next` without a mesh whose loss a record has brought to light.
  std::set<int> reported;
  std::vector<Removal> removals;
  /// Files that could not be deleted, for the next start to try again.
  std::vector<int> leftBehind;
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

/// The numbers that the saved records name.
std::set<int> NamedNumbers() {
  std::set<int> named;
  for (const saved::SavedSticker& record : PlayerData::Instance().savedStickers.Value) {
    named.insert(record.stickerMeshIndex);
  }
  return named;
}

/// Deletes the files that no record can name: those whose drop was committed, those numbered past
/// the committed counter, which a kill kept from being committed, and writes that a kill cut
/// short. Keeps every file that a record names, and every other one, since a record that names it
/// may have been set aside. Gives the next free number, which follows every file `kept`.
int SweepFolder(StickerMeshes& store, std::set<int>& kept) {
  const std::optional<int> committed = CommittedCount();
  const std::vector<int> removals = CommittedRemovals();
  const std::set<int> named = NamedNumbers();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(StickersFolder(), ignored)) {
    const std::optional<int> index = NumberOf(entry.path());
    const bool isNamed = index && named.contains(*index);
    if (!index) {
      if (IsUnfinishedWrite(entry.path())) Remove(entry.path());
    } else if (!isNamed && std::ranges::count(removals, *index) > 0) {
      if (!Remove(entry.path())) store.leftBehind.push_back(*index);
    } else if (!isNamed && committed && *index >= *committed) {
      Remove(entry.path());  // Were it left, the next sticker of its number would replace it.
    } else {
      kept.insert(*index);
    }
  }
  store.NoteRemovals();
  const int count = std::max(committed.value_or(0), kept.empty() ? 0 : *kept.rbegin() + 1);
  // The save that counted them was set aside, or its counter is damaged: new stickers are
  // numbered after the files, so that none is written over.
  if (count > 0 && count != committed) {
    LogWarning(
        "[StickersMeshManager] The count of stickers is lost or behind its files; new "
        "ones are numbered from {}",
        count);
    Service<Preferences>().SetInt(StickersMeshManager::StickerMeshIndexKey, count);
  }
  return count;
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
  const int count = store.next;
  if (count <= 0) {
    std::error_code ignored;  // Writing the first sticker reports it.
    if (IsOnDisk()) std::filesystem::create_directories(StickersFolder(), ignored);
    return;
  }
  // The files of dropped stickers are deleted, so a missing one is a fault only if it is used.
  for (const int index : kept) store.byNumber[index] = DecodeSticker(index);
  Log("[StickersMeshManager] Stickers initialization took {} seconds, count: {}",
      WholeSecondsSince(start), count);
}

int StickersMeshManager::AddSticker(std::shared_ptr<Mesh> stickerMesh) {
  StickerMeshes& store = Loaded();
  const int index = store.next;
  if (index == std::numeric_limits<int>::max()) throw Error("No sticker number is left");
  WriteSticker(index, *stickerMesh);
  store.byNumber[index] = std::move(stickerMesh);
  ++store.next;
  // Committed with the sticker's record, so that a kill cannot hand its number out again.
  SaveLastStickers();
  return index;
}

std::shared_ptr<Mesh> StickersMeshManager::GetMesh(int index) {
  StickerMeshes& store = Loaded();
  if (index < 0 || index >= store.next) {
    LogWarning("[StickersMeshManager] Sticker - {} is unknown", index);
    return nullptr;
  }
  if (const auto found = store.byNumber.find(index); found != store.byNumber.end()) {
    return found->second;
  }
  if (store.reported.insert(index).second) {
    LogError("[StickersMeshManager] Sticker - {} not found", index);
  }
  return nullptr;
}

bool StickersMeshManager::IsLost(int index) {
  const StickerMeshes& store = Loaded();
  return index < 0 || index >= store.next || (!store.byNumber.contains(index) && IsAbsent(index));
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
  std::error_code ignored;
  if (!IsOnDisk() || !std::filesystem::is_directory(StickersFolder(), ignored)) return indexes;
  for (const auto& entry : std::filesystem::directory_iterator(StickersFolder(), ignored)) {
    if (const std::optional<int> index = NumberOf(entry.path())) indexes.insert(*index);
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

void StickersMeshManager::WriteSticker(int index, const Mesh& mesh) {
  if (IsOnDisk()) WriteFile(FileOf(index), EncodeStickerFile(mesh));
}

void StickersMeshManager::Benchmark() {
  const auto start = Stopwatch::now();
  const int count = StoredCount();
  // The results are dropped: putting them in the table would renumber the player's stickers.
  for (int read = 0; read < count * kBenchmarkRounds; ++read) ReadSticker(read % count);
  Log("[StickersMeshManager] Benchmark took {} seconds, benchmarked count {}",
      WholeSecondsSince(start), count * kBenchmarkRounds);
}

}  // namespace eggshelf
