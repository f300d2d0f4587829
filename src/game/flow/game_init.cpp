/*
 * Runs the start-up as one sequence behind the loading bar, then starts the game and destroys its
 * own node. Initialize works through the loading steps and raises a target share with SetLoading,
 * while Update moves the shown bar towards that target. The order counts: the kit must be ready
 * before the sets are initialized, and the save is mended from the sets' data before the eggs and
 * rooms are preloaded.
 */
#include "game/flow/game_init.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/collection/model_set_system.h"
#include "game/collection/save_mender.h"
#include "game/fights/team_combiner.h"
#include "game/flow/runtime.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelves_container.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr int kFrameRate = 60;
constexpr size_t kStartUpBudget = 24576;  // KB
constexpr size_t kPlayBudget = 1024;      // KB

}  // namespace

// Keeps the clamped value in the field as well, because Update adds to it and Initialize waits on
// it.
void GameInit::Fill(float amount) { loadingBar->fillAmount = fillValue_ = Clamp01(amount); }

void GameInit::SetLoading(float share) { loadedPercentage_ = Clamp01(share); }

void GameInit::Started() {
  Service<Application>().targetFrameRate = kFrameRate;
  StartSequence(Initialize());
}

// In real time: loading makes long frames, which must not make the bar any slower.
void GameInit::Update() { Fill(std::min(fillValue_ + Time::RealDelta(), loadedPercentage_)); }

Sequence GameInit::Initialize() {
  co_await Seconds(0.1f);
  SetLoading(0.1f);
  // Taken after the first wait, so the logged times leave that tenth of a second out.
  began_ = std::chrono::steady_clock::now();
  AssetLoader& loader = Service<AssetLoader>();
  loader.SetMemoryBudget(kStartUpBudget);
  loader.SetPriority(LoadingPriority::High);
  LogLoading("Asset loader initialized");

  ModelSetSystem::Instance().PrepareStickerSet();
  StickersMeshManager::Initialize();
  SetLoading(0.25f);
  LogLoading("Stickers initialized");

  // The shaders' sources are part of the program, so there is nothing to wait for.
  LogLoading("Shaders loaded from bundle");
  // Started but not awaited, so the steps below go on without waiting for it to end.
  StartSequence(BakeShaders());
  LogLoading("Shaders baked");
  SetLoading(0.5f);

  co_await Until(QuorKit::isInitialized);
  LogLoading("Quorkit loaded");
  ModelSetSystem::Instance().Initialize();
  MendSave(ModelSetSystem::Instance().modelSetData);
  co_await ModelSetSystem::Instance().PreloadEggs();
  LogLoading("Modelset preloaded");
  SetLoading(0.75f);

  co_await ModelSetSystem::Instance().PreloadRooms();
  co_await ShelvesContainer::Instance().Initialize();
  SetRoomCreator::Instance().Initialize();
  TeamCombiner::Instance().GenerateStars();
  LogLoading("Rooms preloaded");
  SetLoading(1);

  // The bar rises by at most one a second, so from 0.75 it still needs a quarter of a second after
  // loading is done.
  co_await Until([&] { return Approximately(fillValue_, 1); });
  loader.SetPriority(LoadingPriority::Low);
  loader.SetMemoryBudget(kPlayBudget);
  Runtime::StartGame();
  LogLoading("Finish");
  // The delay leaves the bar up for a moment while the game starts behind it.
  Destroy(node(), 0.25f);
}

Sequence GameInit::BakeShaders() {
  Service<Graphics>().WarmUp();
  co_await NextFrame();
}

void GameInit::LogLoading(std::string_view message) const {
  using namespace std::chrono;
  // Whole milliseconds divided by a floating-point 1000 keep their fraction: 1234 is logged as
  // 1.234.
  const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - began_);
  Log("[GameInit] {} [Elapsed: {}]", message, elapsed.count() / 1000.0);
}

}  // namespace eggshelf
