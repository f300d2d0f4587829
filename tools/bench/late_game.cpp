/*
 * Makes a heavy save by playing the real game until the robot has stuck enough stickers, then
 * completing the collection and repeating those stickers on every toy in the save. LaunchOn is
 * also the way the tours start their games; it opens the preferences on the folder before the game
 * starts.
 */
#include "bench/late_game.h"

#include "content/game_scene.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "game/collection/model_set_system.h"
#include "game/collection/save_mender.h"
#include "game/save/player_data.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr size_t kStickersPerToy = 5;
constexpr int kMostFrames = 100'000;

}  // namespace

Player* LaunchOn(const FilePath& folder, const RobotPlan& plan) {
  Service<Preferences>().Open(folder);
  QuorKitApp::Start();
  StartGameScene();
  return Player::Join(plan);
}

void WriteLateGameSave(const FilePath& folder) {
  World world;
  LaunchOn(folder)->Play();
  PlayerData& save = PlayerData::Instance();
  // Real stickers, stuck on by the robot, are the pattern for all the others.
  while (save.savedStickers.Value.size() < kStickersPerToy) {
    // At 60 frames a second the limit is nearly 28 minutes of game time.
    if (Time::Frame() > kMostFrames) throw Error("the robot sticks no stickers");
    world.RunFrame(1 / 60.f);
  }
  // Takes the robot's stickers out of the save, so that only the copies made below end up in it.
  auto pattern = std::exchange(save.savedStickers.Value, {});
  pattern.resize(kStickersPerToy);

  save.savedModelSets.Dispose();
  ModelSetData& collection = ModelSetSystem::Instance().modelSetData;
  collection.CompleteShelves(collection.modelSetList.size());
  UnlockWallsOfReachableSets(collection);
  for (const PlayerData::NewItem& toy : save.items.Value) {
    for (PlayerData::SavedSticker sticker : pattern) {
      const auto mesh = StickersMeshManager::GetMesh(sticker.stickerMeshIndex);
      // Each sticker gets a mesh of its own, not a shared one, and its index replaces the
      // pattern's.
      sticker.stickerMeshIndex = StickersMeshManager::AddSticker(std::make_shared<Mesh>(*mesh));
      sticker.modelName = toy.name;
      save.savedStickers.Value.push_back(sticker);
    }
  }
  save.savedStickers.Save();
}

}  // namespace eggshelf
