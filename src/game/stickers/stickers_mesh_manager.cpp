#include "game/stickers/stickers_mesh_manager.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/stickers/sticker_file.h"

namespace eggshelf {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kBenchmarkRounds = 300;

bool IsOnDisk() { return !Service<Preferences>().Folder().empty(); }
FilePath StickersFolder() { return Service<Preferences>().Folder() / "Stickers"; }
FilePath FileOf(int index) { return StickersFolder() / fmt::format("{}.sticker", index); }

bool IsStored(int index) {
  std::error_code ignored;
  return IsOnDisk() && std::filesystem::exists(FileOf(index), ignored);
}

/// The mesh of a file that is there, or null if it is damaged.
std::shared_ptr<Mesh> DecodeSticker(int index) {
  try {
    return std::make_shared<Mesh>(DecodeStickerFile(ReadFile(FileOf(index))));
  } catch (const Error& error) {
    LogWarning("[StickersMeshManager] Sticker - {} is damaged: {}", index, error.what());
    return nullptr;
  }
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
    std::erase_if(removals, [&](const Removal& removal) {
      if (removal.commits >= commits) return false;
      std::error_code ignored;  // One left behind is deleted at the next start.
      std::filesystem::remove(FileOf(removal.index), ignored);
      return true;
    });
  }

  bool isLoaded = false;
  std::vector<std::shared_ptr<Mesh>> byNumber;  // Its length is the next free number.
  /// Numbers whose file was not there at the start, until a record asks for one.
  std::set<int> missing;
  std::vector<Removal> removals;
};

std::vector<std::shared_ptr<Mesh>>& Meshes() {
  StickersMeshManager::Initialize();
  return Service<StickerMeshes>().byNumber;
}

int StoredCount() {
  return Service<Preferences>().GetInt(StickersMeshManager::StickerMeshIndexKey);
}

int64_t WholeSecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration_cast<std::chrono::seconds>(Stopwatch::now() - start).count();
}

}  // namespace

void StickersMeshManager::Initialize() {
  StickerMeshes& store = Service<StickerMeshes>();
  if (std::exchange(store.isLoaded, true)) return;
  const auto start = Stopwatch::now();
  const int count = StoredCount();
  if (count <= 0) {
    std::error_code ignored;  // Writing the first sticker reports it.
    if (IsOnDisk()) std::filesystem::create_directories(StickersFolder(), ignored);
    return;
  }
  for (int index = 0; index < count; ++index) {
    // The files of dropped stickers are deleted, so a missing one is a fault only if it is used.
    const bool isThere = IsStored(index);
    store.byNumber.push_back(isThere ? DecodeSticker(index) : nullptr);
    if (!isThere) store.missing.insert(index);
  }
  Log("[StickersMeshManager] Stickers initialization took {} seconds, count: {}",
      WholeSecondsSince(start), count);
}

int StickersMeshManager::AddSticker(std::shared_ptr<Mesh> stickerMesh) {
  const int index = static_cast<int>(Meshes().size());
  // A file that a kill left beyond the counter is replaced, and must not be deleted after all.
  std::erase_if(Service<StickerMeshes>().removals,
                [&](const StickerMeshes::Removal& removal) { return removal.index == index; });
  WriteSticker(index, *stickerMesh);
  Meshes().push_back(std::move(stickerMesh));
  // Committed with the sticker's record, so that a kill cannot hand its number out again.
  SaveLastStickers();
  return index;
}

std::shared_ptr<Mesh> StickersMeshManager::GetMesh(int index) {
  if (index < 0 || index >= std::ssize(Meshes())) {
    LogWarning("[StickersMeshManager] Sticker - {} is unknown", index);
    return nullptr;
  }
  if (Service<StickerMeshes>().missing.erase(index) > 0) {
    LogError("[StickersMeshManager] Sticker - {} not found", index);
  }
  return Meshes()[index];
}

bool StickersMeshManager::HasMesh(int index) {
  return index >= 0 && index < std::ssize(Meshes()) && Meshes()[index];
}

void StickersMeshManager::SaveLastStickers() {
  Service<Preferences>().SetInt(StickerMeshIndexKey, static_cast<int>(Meshes().size()));
}

void StickersMeshManager::RemoveStickers(const std::vector<int>& indexes) {
  if (!IsOnDisk()) return;
  StickerMeshes& store = Service<StickerMeshes>();
  for (const int index : indexes) {
    store.removals.push_back({index, Service<Preferences>().Commits()});
  }
}

std::set<int> StickersMeshManager::StoredIndexes() {
  std::set<int> indexes;
  std::error_code ignored;
  if (!IsOnDisk() || !std::filesystem::is_directory(StickersFolder(), ignored)) return indexes;
  for (const auto& entry : std::filesystem::directory_iterator(StickersFolder(), ignored)) {
    if (entry.path().extension() != ".sticker") continue;
    const std::string stem = entry.path().stem().string();
    int index = -1;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), index);
    if (error == std::errc() && end == stem.data() + stem.size() && index >= 0) {
      indexes.insert(index);
    }
  }
  return indexes;
}

std::shared_ptr<Mesh> StickersMeshManager::ReadSticker(int index) {
  if (!IsStored(index)) {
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
