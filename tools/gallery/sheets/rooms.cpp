// Every room with its wall of shelves: as the player finds it, and complete.
#include "content/catalogue/catalogue.h"
#include "content/game_scene.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/camera/eye.h"
#include "game/collection/model_set_system.h"
#include "game/save/player_data.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf_keeper_name.h"
#include "game/shelves/shelves_container.h"

namespace eggshelf {
namespace {

// World time given to the shelves to slide into place before the picture.
constexpr float kSettlingSeconds = 2.5f;
constexpr float kStep = 0.1f;

/// Gives the player fewer and fewer toys from one shelf of a wall to the next, or all of them.
std::vector<ShelfOpenData> Collect(bool isComplete) {
  std::vector<PlayerData::NewItem>& items = PlayerData::Instance().items.Value;
  // Called once for each sheet, so the toys of the previous one have to go first.
  items.clear();
  std::vector<ShelfOpenData> open;
  int position = 0;
  for (const auto& set : ModelSetSystem::Instance().modelSetData.modelSetList) {
    // The set's place on its wall, starting again at 0 with each wall. The set at place 0 gets all
    // its toys, the one at place 1 all but one, and so on.
    const int place = position++ % ModelSetData::kSetsPerKeeper;
    const int owned = isComplete ? ModelSet::kToysPerSet : ModelSet::kToysPerSet - place;
    // A set whose count comes to exactly 0 still has its shelf open, but empty. Below 0 the shelf
    // stays closed, and the loop below adds nothing.
    if (owned >= 0) open.push_back({set->setType, set->shelfId});
    for (int i = 0; i < owned; ++i) {
      items.emplace_back(set->modelInfos[i]->Name(), false, set->setType, set->shelfId);
    }
  }
  return open;
}

// Goes through the game's own change of wall instead of placing the shelves. The transition is a
// sequence, so the frames run here are what carries it out.
void PageTo(int wall) {
  ShelvesContainer& shelves = ShelvesContainer::Instance();
  shelves.Show(wall);
  shelves.PrepareKeeperToTransitions();
  shelves.StartSequence(shelves.TranslateKeepers());
  for (float time = 0; time < kSettlingSeconds; time += kStep) World::Current().RunFrame(kStep);
}

}  // namespace

void DrawRooms(Gallery& gallery) {
  Instantiate({"Rooms", BuildIdleGame});
  const int walls = std::ssize(Service<Catalogue>().walls());
  for (int wall = 0; wall < walls; ++wall) {
    // The player must own a keeper for each wall before UpdateKeepersSync is called, as that works
    // from the save.
    PlayerData::Instance().shelfKeepers.Value.push_back({ShelfKeeperName(wall)});
  }
  ShelvesContainer& shelves = ShelvesContainer::Instance();
  shelves.UpdateKeepersSync();
  SetRoomCreator::Instance().Initialize();
  SetRoomCreator::Instance().ShowActiveTitleRoom();
  Eye::Instance().DoCamera(shelves.viewCamera, 0, Ease::Linear, true);

  for (const bool isComplete : {false, true}) {
    // Half as many columns as walls, which gives two rows: six walls make three columns. It takes
    // at least two walls.
    ContactSheet sheet(walls / 2, {720, 1280});
    // Collect also rewrites the player's items, so the shelves open on a save that agrees with
    // them.
    shelves.OpenShelves(Collect(isComplete), false);
    for (int wall = 0; wall < walls; ++wall) {
      PageTo(wall);
      sheet.AddScreen();
    }
    sheet.Save(gallery, isComplete ? "rooms_complete" : "rooms");
  }
}

}  // namespace eggshelf
