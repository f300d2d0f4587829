/*
 * Runs one shelf in two settings. On a wall, Open and Close choose the label and the decoration,
 * and the stars come and go for team building. ToEpicView instead turns the shelf into a piece of
 * interface with its own board, after which its items can be scaled and the shelf shrunk away.
 * Toys are matched by their node's name throughout, so renaming a node breaks the link to its
 * model.
 */
#include "game/shelves/shelf.h"

#include "engine/ui/text.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf_environment.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelf_item_star.h"
#include "game/shelves/shelf_object.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {

std::string Shelf::LocalizationKey() const {
  return ModelSetSystem::Instance().modelSetData.GetModelSetOfType(setType)->LocalizationKey();
}

void Shelf::Open(bool checkCurrentSet) {
  // Switched off before the set's own name goes on the label they share.
  if (localizationText) localizationText->SetEnabled(false);
  nameLabel->color = openColor;
  nameLabel->text = setName;

  const auto& played = GameStash::Get().set;
  // Without a played set in the stash no shelf counts as played.
  const bool isPlayed = checkCurrentSet && played && played->setType == setType;
  if (!isPlayed &&
      ModelSetSystem::Instance().GetModelSetByType(setType, ShelfId)->IsAllModelsAreGetted()) {
    ShowEnviroment(true);
  } else {
    HideEnviroment(true);
  }
}

void Shelf::Close() {
  nameLabel->color = closeColor;
  if (localizationText) {
    localizationText->SetKey(LocalizationUnkownKey);
    localizationText->SetEnabled(true);
  }
  HideEnviroment(true);
}

void Shelf::ShowEnviroment(bool immediate) {
  if (shelfEnvironment) shelfEnvironment->Show(immediate);
}

void Shelf::HideEnviroment(bool immediate) {
  if (shelfEnvironment) shelfEnvironment->Hide(immediate);
  KillFullOpenFx();
}

void Shelf::SpawnFullOpenFx() {
  KillFullOpenFx();
  activeFullOpenFx_ = Instantiate(fullOpenFx, node());
}

// The field is emptied first, so a later call does not destroy the same effect again.
void Shelf::KillFullOpenFx() { Destroy(std::exchange(activeFullOpenFx_, nullptr).get()); }

void Shelf::InitializeShelfObject(const Template& shelfObjectTemplate) {
  // A later call keeps the first board, even if it brings another template.
  if (shelfObjectMain_) return;
  Node* board = Instantiate(shelfObjectTemplate, shelfObject);
  shelfObjectMain_ = board->Get<ShelfObject>();
  board->SetLocalScale(0);
  tween::Scale(board, 1, 0.3f);
}

void Shelf::GenerateStars(const Template& shelfStarTemplate, const ModelInfos& modelInfos) {
  isStarsGenerated_ = true;
  for (ShelfItem* item : shelfItems) {
    const std::string& name = item->node()->name;
    // Matches the toy's node name against the names of the models.
    const auto model = std::ranges::find(modelInfos, name, &ModelInfo::Name);
    if (model == modelInfos.end()) throw Error("the set {} has no toy {}", setName, name);
    ShelfItemStar* star = Instantiate(shelfStarTemplate, node())->Get<ShelfItemStar>();
    star->Initialize((*model)->fightStar);
    item->InitializeItemStar(star);
  }
}

void Shelf::OpenUsefullStars() {
  // Goes by what the wall shows, not by the save: a toy shown as a silhouette gets no star.
  for (ShelfItem* item : shelfItems) item->IsOpen() ? item->ShowItemStar() : item->HideItemStar();
}

void Shelf::HideAllStars() {
  for (ShelfItem* item : shelfItems) item->HideItemStar();
}

ShelfItem* Shelf::ToEpicView(const EpicScreenData& screenData) {
  nameObject->SetActive(false);
  HideEnviroment(true);

  // Stays null if no toy bears the epic name.
  ShelfItem* epicItem = nullptr;
  for (ShelfItem* item : shelfItems) {
    // Has to be set before IsOwned, which looks the toy up by its name and this id.
    item->ShelfId = GameStash::Get().set->shelfId;
    if (item->node()->name == screenData.epicModelName) epicItem = item;
    if (item->IsOwned()) {
      item->ShowOriginal();
    } else {
      // A toy not owned yet shows as a silhouette, and the epic one stands out by its material.
      item->ShowSiluete(item == epicItem ? screenData.epicMaterial : screenData.standartMaterial);
    }
  }

  const ShelfKeeperView& view = SetRoomCreator::Instance().ActiveKeeperView();
  InitializeShelfObject(*AssetLoadUtility::GetPreloadedAsset(view.shelfObjectTemplate));
  shelfObjectMain_->HideShadow();
  // Comes after the board is made, so that the board changes layer too.
  node()->SetLayerRecursively(Layer::UI);
  return epicItem;
}

void Shelf::ScaleUpItems() {
  for (ShelfItem* item : shelfItems) item->ScaleUp(0);
}

void Shelf::ScaleDownItems() {
  for (ShelfItem* item : shelfItems) item->ScaleDown();
}

void Shelf::Hide() {
  // The node must outlive the tween, so it is destroyed only once the scale has reached 0.
  tween::Scale(node(), 0, 0.2f).OnComplete(this, [this] { Destroy(node()); });
}

}  // namespace eggshelf
