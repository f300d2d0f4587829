/*
 * Builds one wall of shelves from templates and passes requests on to the shelves and items it has
 * made. Initialize waits for assets and hands over to InitializeSync, which fills two lists: the
 * shelves, and the items of those shelves in one flat run. The later calls mostly loop over these
 * lists, so they find nothing to act on until the wall is built.
 */
#include "game/shelves/shelves_keeper.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/collection/model_set_data.h"
#include "game/loading/asset_load_utility.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelves_container.h"

namespace eggshelf {

void ShelvesKeeper::Preload(const ShelfTemplates& templates, const ShelfKeeperView& view) {
  AssetLoadUtility::PreloadAssetAsync(view.setRoomTemplate);
  AssetLoadUtility::PreloadAssetAsync(view.shelfObjectTemplate);
  for (const auto& shelf : templates) AssetLoadUtility::PreloadAssetAsync(shelf);
}

// Waits for the shelf object and the shelves, but not for the room template, which may still be
// loading when the wall is built. The parameters are taken by value because they must outlive the
// wait.
Sequence ShelvesKeeper::Initialize(ShelfTemplates templates, ShelfKeeperView view, int shelfId) {
  Preload(templates, view);
  co_await Until([&] {
    return AssetLoadUtility::IsLoaded(view.shelfObjectTemplate) &&
           std::ranges::all_of(templates, AssetLoadUtility::IsLoaded);
  });
  InitializeSync(templates, view, shelfId);
}

// Meant to run once for a wall: it appends to both lists and clears neither.
void ShelvesKeeper::InitializeSync(const ShelfTemplates& templates, const ShelfKeeperView& view,
                                   int shelfId) {
  shelfId_ = shelfId;
  ShelfTemplates sorted = templates;
  // Sorting a copy by key makes the spot depend on the name and not on the caller's order: keys
  // "b", "a" put "a" on spot 0.
  std::ranges::sort(sorted, {}, &AssetAddress::key);
  for (size_t i = 0; i < sorted.size(); ++i) {
    const auto source = AssetLoadUtility::GetPreloadedAsset(sorted[i]);
    // With more templates than spots, `at` throws; with fewer, the last spots stay empty.
    Shelf* shelf = shelves_.emplace_back(Instantiate(*source, shelfSpots.at(i))->Get<Shelf>());
    shelf->ShelfId = shelfId;
    for (ShelfItem* item : shelf->shelfItems) shelfItems_.emplace_back(item)->ShelfId = shelfId;
  }
  InitializeKeeperView(view);
  UpdateShelfProjections(view);
}

void ShelvesKeeper::InitializeKeeperView(const ShelfKeeperView& view) {
  for (Shelf* shelf : shelves_) {
    shelf->InitializeShelfObject(*AssetLoadUtility::GetPreloadedAsset(view.shelfObjectTemplate));
  }
}

void ShelvesKeeper::UpdateShelfProjections(const ShelfKeeperView& view) {
  for (ShelfItem* item : shelfItems_) item->UpdateProjectionMaterial(view.projectionMaterial);
}

void ShelvesKeeper::InitializeStickers() {
  // The wall itself is hidden meanwhile, which would stop its sequences.
  ShelvesContainer& host = ShelvesContainer::Instance();
  // A level that was never finished leaves stickers in the save that no silhouette should wear.
  for (ShelfItem* item : shelfItems_) {
    if (item->IsOwned()) host.StartSequence(item->InitializeStickersAsync());
  }
}

// The id is compared first, so a set type that is on this wall still gives null when asked for
// under another wall's id.
Shelf* ShelvesKeeper::GetShelfByType(ModelSetType setType, int shelfId) const {
  if (shelfId != shelfId_) return nullptr;
  for (Shelf* shelf : shelves_) {
    if (shelf->setType == setType) return shelf;
  }
  return nullptr;
}

bool ShelvesKeeper::IsContainSetType(ModelSetType setType, int shelfId) const {
  return GetShelfByType(setType, shelfId);
}

// If no entry carries this wall's id, the list stays empty and all of its shelves are closed.
void ShelvesKeeper::OpenShelves(const std::vector<ShelfOpenData>& openData, bool checkCurrentSet) {
  std::vector<ModelSetType> types;
  for (const ShelfOpenData& entry : openData) {
    if (entry.shelfId == shelfId_) types.push_back(entry.setType);
  }
  OpenShelves(types, checkCurrentSet);
}

void ShelvesKeeper::OpenShelves(const std::vector<ModelSetType>& types, bool checkCurrentSet) {
  for (Shelf* shelf : shelves_) {
    std::ranges::count(types, shelf->setType) ? shelf->Open(checkCurrentSet) : shelf->Close();
  }
}

void ShelvesKeeper::GenerateShelfItemStars(const ModelSetData& modelSetData,
                                           const Template& shelfStarTemplate) {
  for (Shelf* shelf : shelves_) {
    // Makes repeated calls harmless: a shelf that has its stars gets no second set.
    if (shelf->IsStarsGenerated()) continue;
    shelf->GenerateStars(shelfStarTemplate,
                         modelSetData.GetModelSetOfType(shelf->setType)->modelInfos);
  }
}

bool ShelvesKeeper::IsStarsGenerated() const {
  // `all_of` is true for an empty list, so a wall not yet built has to be ruled out first.
  return IsInitialized() && std::ranges::all_of(shelves_, &Shelf::IsStarsGenerated);
}

void ShelvesKeeper::OpenUsefullShelfItemStars() {
  for (Shelf* shelf : shelves_) shelf->OpenUsefullStars();
}

void ShelvesKeeper::HideAllShelfItemStars() {
  for (Shelf* shelf : shelves_) shelf->HideAllStars();
}

void ShelvesKeeper::Show() { node()->SetActive(true); }

void ShelvesKeeper::Hide() { node()->SetActive(false); }

Sequence ShelvesKeeper::ShowAllShelveEnvironemts(float delay) {
  for (const Ref<Shelf>& shelf : shelves_) {
    shelf->ShowEnviroment(false);
    shelf->SpawnFullOpenFx();
    // The pause also follows the last shelf: three shelves at 0.5 seconds take 1.5 seconds in all.
    co_await Seconds(delay);
  }
}

void ShelvesKeeper::HideAllShelveEnvironemts() {
  for (Shelf* shelf : shelves_) shelf->HideEnviroment(false);
}

}  // namespace eggshelf
