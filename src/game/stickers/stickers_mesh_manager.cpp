#include "game/stickers/stickers_mesh_manager.h"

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

struct StickerMeshes {
  bool isLoaded = false;
  std::vector<std::shared_ptr<Mesh>> byNumber;  // Its length is the next free number.
};

std::vector<std::shared_ptr<Mesh>>& Meshes() {
  StickersMeshManager::Initialize();
  return Service<StickerMeshes>().byNumber;
}

bool IsOnDisk() { return !Service<Preferences>().Folder().empty(); }
FilePath StickersFolder() { return Service<Preferences>().Folder() / "Stickers"; }
FilePath FileOf(int index) { return StickersFolder() / fmt::format("{}.sticker", index); }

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
  for (int index = 0; index < count; ++index) store.byNumber.push_back(ReadSticker(index));
  Log("[StickersMeshManager] Stickers initialization took {} seconds, count: {}",
      WholeSecondsSince(start), count);
}

int StickersMeshManager::AddSticker(std::shared_ptr<Mesh> stickerMesh) {
  const int index = static_cast<int>(Meshes().size());
  WriteSticker(index, *stickerMesh);
  Meshes().push_back(std::move(stickerMesh));
  // Committed with the sticker's record, so that a kill cannot hand its number out again.
  SaveLastStickers();
  return index;
}

std::shared_ptr<Mesh> StickersMeshManager::GetMesh(int index) {
  if (index >= 0 && index < std::ssize(Meshes())) return Meshes()[index];
  LogWarning("[StickersMeshManager] Sticker - {} is unknown", index);
  return nullptr;
}

void StickersMeshManager::SaveLastStickers() {
  Service<Preferences>().SetInt(StickerMeshIndexKey, static_cast<int>(Meshes().size()));
}

std::shared_ptr<Mesh> StickersMeshManager::ReadSticker(int index) {
  std::error_code ignored;
  if (!IsOnDisk() || !std::filesystem::exists(FileOf(index), ignored)) {
    LogError("[StickersMeshManager] Sticker - {} not found", index);
    return nullptr;
  }
  try {
    return std::make_shared<Mesh>(DecodeStickerFile(ReadFile(FileOf(index))));
  } catch (const Error& error) {
    LogWarning("[StickersMeshManager] Sticker - {} is damaged: {}", index, error.what());
    return nullptr;
  }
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
