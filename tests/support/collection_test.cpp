/*
 * Carries the whole game from its launch to a toy on its shelf. `Prepare` launches the game and
 * then swaps in a lighter collection and a known save; `Load` lets the game run on from there.
 * `Own` and `Stick` write records straight into the save, and `FinishLevel` and `Shelve` go
 * through the screens after a level. All of them work on the game's global objects, so `Prepare`
 * has to come first.
 */
#include "support/collection_test.h"

#include "content/catalogue/catalogue.h"
#include "engine/render/mesh.h"
#include "game/collection/model_set_system.h"
#include "game/flow/runtime.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/finish/finish_screen.h"
#include "game/shelves/shelf_keeper_name.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "game/toy/level_toy.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

// Copies the real catalogue's text, gives every set the toys of the first and builds the
// collection anew from that.
ModelSetData UniformCollection() {
  const Catalogue& real = Service<Catalogue>();
  const ModelSetData data = real.BuildModelSetData();
  CatalogueText text{real.sets(),
                     real.walls(),
                     data.achieveLevels,
                     data.shelfCombinations,
                     data.modelsToOpenKeeper,
                     {}};
  for (CatalogueText::Set& set : text.sets) {
    // Taken from the real catalogue, whose names stay as they are; the first set of the copy
    // already has its suffix after the first round.
    set.look.toys = real.sets().front().look.toys;
    // Saved items and stickers refer to toys by name, so the sets must not share names.
    for (ToyLook& toy : set.look.toys) toy.name += "_" + ToString(set.look.type);
  }
  return Catalogue(text).BuildModelSetData();
}

// A square of 12 by 12 points, centred on the origin: 144 vertices and 11 by 11 cells of two
// triangles, 726 indices in all.
std::shared_ptr<Mesh> FinePatch() {
  constexpr uint32_t kSide = 12;
  auto patch = std::make_shared<Mesh>();
  for (uint32_t i = 0; i < kSide * kSide; ++i) {
    // Column and row scaled to 0 to 1: point 13 is in column 1 and row 1, at 1/11 each way.
    const Vec2 uv = Vec2(i % kSide, i / kSide) / (kSide - 1.f);
    patch->positions.emplace_back(uv - 0.5f, 0);
    patch->normals.push_back(-kForward);
    patch->uvs.push_back(uv);
    // Points of the last column and row begin no cell.
    if (uv.x == 1 || uv.y == 1) continue;
    const uint32_t above = i + kSide;
    patch->indices.insert(patch->indices.end(), {i, above, i + 1, above, above + 1, i + 1});
  }
  patch->Changed();
  return patch;
}

constexpr const char* kStickerPicture = "art/ui/icon_heart";

}  // namespace

// The launch comes first because the rest changes objects of the running game. Walls are unlocked
// in order: with two, the keepers numbered 0 and 1.
void CollectionTest::Prepare(int unlockedWalls, int wallInView) {
  Launch();
  ModelSetSystem::Instance().modelSetData = UniformCollection();
  ModelSetSystem::Instance().stickersCollection.stickerSprites.emplace_back(kStickerPicture);
  GameStash::Get().isAdsOff = true;
  PlayerData& player = PlayerData::Instance();
  player.shelfKeepers.Value.clear();
  for (int k = 0; k < unlockedWalls; ++k) player.shelfKeepers.Value.push_back({ShelfKeeperName(k)});
  player.savedActiveSetRoom.Value = wallInView;
}

void CollectionTest::Load() {
  ASSERT_TRUE(RunUntil([] { return !Runtime::isFirstLaunch(); }));
}

ModelSet& CollectionTest::SetAt(int position) {
  return *ModelSetSystem::Instance().modelSetData.modelSetList.at(position);
}

// `count` may not exceed the set's toys, as the index is not checked.
void CollectionTest::Own(int position, int count) {
  const ModelSet& set = SetAt(position);
  for (int i = 0; i < count; ++i) {
    PlayerData::Instance().items.Value.emplace_back(set.modelInfos[i]->Name(), false, set.setType,
                                                    set.shelfId);
  }
}

void CollectionTest::Stick(const std::string& toyName, int count, int shelfId) {
  PlayerData::SavedSticker record;
  record.modelName = toyName;
  record.stickerName = AssetLoadUtility::GetName(AssetRef<Sprite>(kStickerPicture));
  record.shelfId = shelfId;
  record.localScale = kOne;
  record.mainLocalScale = Vec3(0.4f);
  // All the records share this one mesh.
  record.stickerMeshIndex = StickersMeshManager::AddSticker(FinePatch());
  for (int i = 0; i < count; ++i) {
    // Each sticker sits 0.3 above the last: at 0, 0.3, 0.6 and so on.
    record.localPosition = {0, 0.3f * i, -0.6f};
    PlayerData::Instance().savedStickers.Value.push_back(record);
  }
}

// The set and its current toy are put in place before the level ends, as a played level would have
// left them.
void CollectionTest::FinishLevel(int position, int toy) {
  const auto set = ModelSetSystem::Instance().modelSetData.modelSetList.at(position);
  GameStash::Get().set = set;
  set->currentModelInfo = set->modelInfos.at(toy);
  MakeLevelToy(set->currentModelInfo)->GroupAsCompleted(true);
  Runtime::FinishGame();
  RunFor(0.6f);
}

void CollectionTest::AwaitScreen(TypeScreen screen) {
  if (!RunUntil([&] { return UIScreens::Instance().CurrentScreen == screen; })) {
    // A failed assertion would leave only this method; the exception ends the test and tells where
    // the game got stuck.
    throw Error("the game stays on {}", Situation::Now().Name());
  }
}

void CollectionTest::Shelve() {
  Screen<FinishScreen>().OnOkButtonClick();
  AwaitScreen(TypeScreen::SHELVES_SCREEN);
}

}  // namespace eggshelf
