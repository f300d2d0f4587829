/*
 * Builds the row of walls from the save, fills them with sets in order, and pages between them. A
 * wall's place among its siblings is its index in the list, in the save and in SetRoomCreator, so
 * the three must agree. Paging moves a wall in from the side while the old one slides out and the
 * room behind is swept. Between moves oldKeeper_ is the wall last arrived at and targetKeeper_ the
 * one asked for. Toys handed over for keeping are destroyed when the shelves are disabled.
 */
#include "game/shelves/shelves_container.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "game/camera/eye.h"
#include "game/collection/model_set_system.h"
#include "game/feedback/sound.h"
#include "game/flow/launch_level_command.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/screens/ui_screens.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelf_keeper_name.h"

namespace eggshelf {
namespace {

constexpr int kLastAuthoredKeeper = 5;
constexpr int kHighestShelfId = 1000;
constexpr float kSlideSeconds = 0.75f;
constexpr float kFocusSeconds = 1;
constexpr float kSpawnedFxSeconds = 2;

int ShelfIdOf(int keeperIndex) {
  // The walls up to index 5 share shelf id 0; 6 gives 1, 7 gives 2, and the id stops at 1000.
  return std::clamp(keeperIndex - kLastAuthoredKeeper, 0, kHighestShelfId);
}

int SavedKeeperCount() { return std::ssize(PlayerData::Instance().shelfKeepers.Value); }

int SavedActiveIndex() { return PlayerData::Instance().savedActiveSetRoom.Value; }

}  // namespace

void ShelvesContainer::Setup() {
  shelvesTransitWidget_ = UIScreens::Instance().GetElement<ShelvesTransitWidget>();
  shelvesTransitWidget_->OnLeftButtonClick.Subscribe(this,
                                                     &ShelvesContainer::OnLeftButtonClickHandler);
  shelvesTransitWidget_->OnRightButtonClick.Subscribe(this,
                                                      &ShelvesContainer::OnRightButtonClickHandler);
  ModelSetData::OnSavedDataCleared.Subscribe(this, &ShelvesContainer::ClearStickersOnShelves);
  LaunchLevelCommand::OnFirstLaunch.Subscribe(this, &ShelvesContainer::Hide);
  LaunchLevelCommand::OnShelvesOutOfView.Subscribe(this, [this] {
    // The linked toy goes in either case, but during team building the shelves themselves stay.
    CheckForRealModelAndDestroy();
    if (!isTeamBuilding) Hide();
  });
}

void ShelvesContainer::Disabled() {
  // The list is emptied before the toys are destroyed, so the next time does not go over them
  // again.
  for (Node* real : std::exchange(parked_, {})) Destroy(real);
}

Sequence ShelvesContainer::Initialize() {
  co_await UpdateKeepers();
  // Must come before UpdateCountOfUseableKeepers, which takes the number of walls from the save
  // that this may add to.
  CheckShelfKeepersForAutoSave();
  HideShelfKeepers();
  indexOfActiveKeeper_ = SavedActiveIndex();
  // Both name the same wall, so the first page turn has one to leave.
  oldKeeper_ = targetKeeper_ = ActiveKeeper();
  UpdateCountOfUseableKeepers(true);
}

Sequence ShelvesContainer::UpdateKeepers() {
  AddMissingKeepers();
  // Asks for the toys of all the walls before the first wait below.
  for (int k = 0; k < std::ssize(shelvesKeepers_); ++k) PreloadKeeper(k);
  const int active = SavedActiveIndex();
  for (int k = 0; k < std::ssize(shelvesKeepers_); ++k) {
    // A copy and not a reference: AddMissingKeepers may clear and refill the list while this
    // waits.
    const Ref<ShelvesKeeper> keeper = shelvesKeepers_[k];
    if (!keeper->IsInitialized()) {
      co_await keeper->Initialize(ShelvesOf(k), SetRoomCreator::GetKeeperViewById(k), ShelfIdOf(k));
    }
    // With wall 2 active, 0 and 1 wait on the left and 3 on the right, while 2 stays where it is.
    if (k != active) keeper->node()->SetPosition((k < active ? leftSpot : rightSpot)->position());
  }
  // The wall in view gets its stickers first.
  for (const int k : BuildShelvesInitializationOrder()) shelvesKeepers_.at(k)->InitializeStickers();
  CollectShelfItems();
}

void ShelvesContainer::CheckShelfKeepersForAutoSave() {
  for (const ShelvesKeeper* keeper : shelvesKeepers_) {
    if (keeper->addToSaved) Unlock(*keeper);
  }
}

// Does the work of UpdateKeepers without waiting, but neither preloads, moves walls nor puts
// stickers on.
void ShelvesContainer::UpdateKeepersSync() {
  AddMissingKeepers();
  for (int k = 0; k < std::ssize(shelvesKeepers_); ++k) {
    // A wall whose sets have not been earned yet stays uninitialized, and is filled once they are.
    if (shelvesKeepers_[k]->IsInitialized()) continue;
    shelvesKeepers_[k]->InitializeSync(ShelvesOf(k), SetRoomCreator::GetKeeperViewById(k),
                                       ShelfIdOf(k));
  }
  CollectShelfItems();
}

void ShelvesContainer::AddMissingKeepers() {
  shelvesKeepers_.clear();
  for (const Node* child : shelfKeepersContainer->children()) {
    shelvesKeepers_.push_back(child->Get<ShelvesKeeper>());
  }
  // Makes one wall more than the save lists: with 3 saved it stops at 4, the last having index 3.
  // Even an empty save thus gives one wall, which ShelvesOf needs.
  while (std::ssize(shelvesKeepers_) <= SavedKeeperCount()) {
    Node* wall = Instantiate(shelfKeeperTemplate, shelfKeepersContainer);
    // The name is taken before the wall joins the list, so the size is still its own index.
    // IsUnlocked and Unlock know the wall by this name.
    wall->name = ShelfKeeperName(shelvesKeepers_.size());
    // It is made in the middle, where the wall in view stands.
    wall->SetActive(false);
    shelvesKeepers_.push_back(wall->Get<ShelvesKeeper>());
  }
}

ShelfTemplates ShelvesContainer::GetShelves(int from, int count) {
  const ModelSets& sets = ModelSetSystem::Instance().modelSetData.modelSetList;
  ShelfTemplates templates;
  // Past the last set there is nothing to add, so a wall can get fewer shelves than it holds, or
  // none.
  for (int i = from; i < from + count && i < std::ssize(sets); ++i) {
    templates.push_back(sets[i]->shelfTemplate);
  }
  return templates;
}

ShelfTemplates ShelvesContainer::ShelvesOf(int keeperIndex) const {
  // A wall that is yet to be made will be like the last one.
  const auto capacity = [&](size_t k) {
    return shelvesKeepers_[std::min(k, shelvesKeepers_.size() - 1)]->Capacity();
  };
  // The sets fill the walls one after another. With capacities 5, 5 and 4, wall 2 starts at set 10
  // and takes 10 to 13. Wall 3, if not made yet, counts as holding 4 and starts at 14. Changing
  // one wall's capacity therefore shifts the sets of the walls after it.
  int firstSet = 0;
  for (int k = 0; k < keeperIndex; ++k) firstSet += capacity(k);
  return GetShelves(firstSet, capacity(keeperIndex));
}

void ShelvesContainer::PreloadKeeper(int keeperIndex) const {
  ShelvesKeeper::Preload(ShelvesOf(keeperIndex), SetRoomCreator::GetKeeperViewById(keeperIndex));
}

// The active wall comes first, then the others from the last to the first: with 4 saved and 1
// active, the order is 1, 3, 2, 0.
std::vector<int> ShelvesContainer::BuildShelvesInitializationOrder() {
  std::vector<int> order{SavedActiveIndex()};
  for (int k = SavedKeeperCount() - 1; k >= 0; --k) {
    if (k != order.front()) order.push_back(k);
  }
  return order;
}

void ShelvesContainer::CollectShelfItems() {
  // From the walls rather than from the tree, which the toys of a team have left.
  shelfItems_.clear();
  for (const ShelvesKeeper* keeper : shelvesKeepers_) {
    std::ranges::copy(keeper->ShelfItems(), std::back_inserter(shelfItems_));
  }
  isShelvesLoaded_ = true;
}

ShelfItem* ShelvesContainer::GetShelfItemByNameAndShelfId(std::string_view itemName,
                                                          int shelfId) const {
  for (ShelfItem* item : shelfItems_) {
    if (item->ShelfId == shelfId && item->node()->name == itemName) return item;
  }
  // A missing place is an error here, whereas GetShelfByType answers null and leaves the check to
  // its caller.
  throw Error("no shelf with the id {} has a place for {}", shelfId, itemName);
}

Shelf* ShelvesContainer::GetShelfByType(ModelSetType setType, int shelfId) const {
  for (const ShelvesKeeper* keeper : shelvesKeepers_) {
    if (Shelf* shelf = keeper->GetShelfByType(setType, shelfId)) return shelf;
  }
  return nullptr;
}

ShelvesKeeper* ShelvesContainer::ActiveKeeper() const {
  return shelvesKeepers_.at(SavedActiveIndex());
}

int ShelvesContainer::IndexOf(const ShelvesKeeper* keeper) const {
  return keeper->node()->SiblingIndex();
}

void ShelvesContainer::OpenShelves(const std::vector<ShelfOpenData>& openData,
                                   bool checkCurrentSet) {
  for (ShelvesKeeper* keeper : shelvesKeepers_) keeper->OpenShelves(openData, checkCurrentSet);
}

void ShelvesContainer::GenerateStarsForKeepers(const Template& shelfStarTemplate) {
  for (ShelvesKeeper* keeper : shelvesKeepers_) {
    keeper->GenerateShelfItemStars(ModelSetSystem::Instance().modelSetData, shelfStarTemplate);
  }
}

void ShelvesContainer::OpenUsefullStarsForKeepers() {
  for (ShelvesKeeper* keeper : shelvesKeepers_) keeper->OpenUsefullShelfItemStars();
}

void ShelvesContainer::HideAllStarsForKeepers() {
  for (ShelvesKeeper* keeper : shelvesKeepers_) keeper->HideAllShelfItemStars();
}

void ShelvesContainer::ClearStickersOnShelves() {
  // The toys forget their stickers but do not put new ones on; that waits for their next Show.
  for (ShelfItem* item : shelfItems_) item->ResetStickers();
}

void ShelvesContainer::Show(int keeperId) { ShowShelvesKeeper(shelvesKeepers_.at(keeperId)); }

void ShelvesContainer::Show(ModelSetType modelSetType, int shelfId) {
  for (ShelvesKeeper* keeper : shelvesKeepers_) {
    if (keeper->IsContainSetType(modelSetType, shelfId)) return ShowShelvesKeeper(keeper);
  }
  throw Error("no wall has a shelf for {} with the id {}", ToString(modelSetType), shelfId);
}

void ShelvesContainer::Show() { node()->SetActive(true); }

void ShelvesContainer::Hide() { node()->SetActive(false); }

void ShelvesContainer::HideShelfKeepers() {
  for (ShelvesKeeper* keeper : shelvesKeepers_) keeper->Hide();
}

// Shows a wall together with the one asked for before it, so that the earlier one can still slide
// out. It moves nothing itself: PrepareKeeperToTransitions and TranslateKeepers do that.
void ShelvesContainer::ShowShelvesKeeper(ShelvesKeeper* keeper) {
  HideShelfKeepers();
  Show();
  // The previous target becomes the wall to leave. On the very first call there is none, which
  // counts as the same wall.
  oldKeeper_ = std::exchange(targetKeeper_, keeper);
  indexOfActiveKeeper_ = IndexOf(keeper);
  isSameKeeper_ = !oldKeeper_ || oldKeeper_ == keeper;
  if (oldKeeper_) oldKeeper_->Show();
  keeper->Show();
  UpdateShelves();
}

void ShelvesContainer::UpdateShelves() {
  const bool showsAll = GameStash::Get().showRealModelOnShelves;
  // Goes over the toys of all the walls, so those out of view are up to date when paged in. Show
  // also puts on stickers that were reset.
  for (ShelfItem* item : shelfItems_) showsAll || item->IsOwned() ? item->Show() : item->Hide(true);
}

void ShelvesContainer::FocusView() {
  Eye::Instance().DoCamera(viewCamera, kFocusSeconds, Ease::InOutSine);
}

void ShelvesContainer::PrepareKeeperToTransitions() {
  // With no wall to leave, the target stands in the middle at once and nothing slides.
  if (!oldKeeper_) return targetKeeper_->node()->SetPosition(middleSpot->position());
  // ShowShelvesKeeper has set the index to the target already; until the arrival it goes back to
  // the wall being left.
  indexOfActiveKeeper_ = IndexOf(oldKeeper_);
  if (oldKeeper_ == targetKeeper_) return;
  // The target waits on the side it lies on: going from 1 to 3 it comes in from the right.
  const bool isFurtherOn = IndexOf(targetKeeper_) > indexOfActiveKeeper_;
  targetKeeper_->node()->SetPosition((isFurtherOn ? rightSpot : leftSpot)->position());
}

void ShelvesContainer::PrepareNextKeeper(ShelvesKeeper* next) {
  targetKeeper_ = next;
  // The wall is placed before it is shown, so it does not appear where it last stood.
  PrepareKeeperToTransitions();
  next->Show();
}

void ShelvesContainer::OnLeftButtonClickHandler() {
  if (!IsPaging()) MoveBackShelves();
}

void ShelvesContainer::OnRightButtonClickHandler() {
  if (!IsPaging()) MoveForwardShelves();
}

bool ShelvesContainer::IsPaging() const {
  // Both are asked because the slide and the room's sweep have durations of their own, 0.75
  // seconds here and translateDuration there. A click counts only once both are over.
  return isSliding_ || SetRoomCreator::Instance().IsInTransition();
}

// Counts from oldKeeper_, which the arrival sets to the wall now in view.
void ShelvesContainer::MoveBackShelves() { PageTo(IndexOf(oldKeeper_) - 1); }

void ShelvesContainer::MoveForwardShelves() { PageTo(IndexOf(oldKeeper_) + 1); }

void ShelvesContainer::PageTo(int next) {
  // The count covers only the walls in the save, so the spare wall made after them cannot be paged
  // to: with 3 saved, 2 is the highest.
  if (next < 0 || next >= countOfUseableKeepers_ || !IsActiveAndEnabled()) return;
  // This sets targetKeeper_ and its starting place, and TranslateKeepers needs both.
  PrepareNextKeeper(shelvesKeepers_.at(next));
  StartSequence(TranslateKeepers());
}

Sequence ShelvesContainer::TranslateKeepers() {
  OnKeepersStartTranslate();
  if (!oldKeeper_) {
    // The finish comes a frame after the start, even though nothing has to move.
    co_await NextFrame();
    OnKeepersFinishTranslate();
    co_return;
  }

  const int from = IndexOf(oldKeeper_);
  const int to = IndexOf(targetKeeper_);
  // During team building the new room comes without its decorations and title.
  SetRoomCreator::Instance().TranslateTo(from, to, !isTeamBuilding, !isTeamBuilding);
  // Saved at the start of the slide, so if the game is left halfway it opens on the target.
  // SavedActiveIndex and ActiveKeeper name the target from here on.
  PlayerData::Instance().savedActiveSetRoom.Value = to;
  PlayerData::Instance().savedActiveSetRoom.Save();

  const auto slide = [](const ShelvesKeeper* keeper, const Node* spot) {
    return tween::Move(keeper->node(), spot->position(), kSlideSeconds).Ease(Ease::InOutSine);
  };
  // The wall is held in a variable of its own, as the arrival puts another into oldKeeper_. If
  // both are the same wall it must not slide out, since it would be hidden at the end.
  if (ShelvesKeeper* leaving = oldKeeper_; from != to) {
    slide(leaving, from < to ? leftSpot : rightSpot).OnComplete(leaving, [=] { leaving->Hide(); });
  }
  // Raised before the tween starts, so clicks are refused for the whole slide.
  isSliding_ = true;
  // The tween ends the slide, since it runs on if the shelves are hidden meanwhile.
  const Tween arrival = slide(targetKeeper_, middleSpot).OnComplete(this, [this, to] {
    isSliding_ = false;
    // Looked up by the index fixed at the start: ShowShelvesKeeper may have changed targetKeeper_
    // during the slide.
    oldKeeper_ = shelvesKeepers_[to];
    indexOfActiveKeeper_ = to;
    // The arrows depend on indexOfActiveKeeper_, so they follow only after it is set.
    UpdateTranslateButtons(false);
    OnKeepersFinishTranslate();
  });
  co_await arrival;
}

bool ShelvesContainer::IsUnlocked(const ShelvesKeeper& keeper) {
  return std::ranges::count(PlayerData::Instance().shelfKeepers.Value, keeper.node()->name,
                            &PlayerData::SavedShelfKeeper::name);
}

void ShelvesContainer::Unlock(const ShelvesKeeper& keeper) {
  // A second entry of the same name would raise SavedKeeperCount, and with it the number of walls
  // made and paged to.
  if (IsUnlocked(keeper)) return;
  PlayerData::Instance().shelfKeepers.Value.push_back({keeper.node()->name});
  PlayerData::Instance().shelfKeepers.Save();
}

void ShelvesContainer::UpdateCountOfUseableKeepers(bool immediate) {
  // The arrows below are worked out from this count, so it is refreshed first.
  countOfUseableKeepers_ = SavedKeeperCount();
  UpdateTranslateButtons(immediate);
  // The next rebuild makes the wall after them, and should not have to wait for its toys.
  PreloadKeeper(countOfUseableKeepers_);
}

void ShelvesContainer::UpdateTranslateButtons(bool immediate) {
  ShelvesTransitWidget& arrows = *shelvesTransitWidget_;
  // With 3 walls the right arrow goes at index 2. The comparison also covers an index beyond the
  // count, as when the save lists no wall and the index is 0.
  const bool isLast = indexOfActiveKeeper_ >= countOfUseableKeepers_ - 1;
  isLast ? arrows.HideRightButton(immediate) : arrows.ShowRightButton(immediate);
  indexOfActiveKeeper_ == 0 ? arrows.HideLeftButton(immediate) : arrows.ShowLeftButton(immediate);
}

// Replays the one effect the container holds; SpawnFx makes a copy for each call, so several can
// be seen at once.
void ShelvesContainer::PlaceFx(Vec3 position) {
  Sound::Instance().PlaceOnShelf();
  placeItemFx->PlayAt(position);
}

void ShelvesContainer::SpawnFx(Vec3 position) {
  Node* effect = Instantiate(placeItemFxTemplate, node());
  effect->Get<ParticleSystem>()->PlayAt(position);
  Destroy(effect, kSpawnedFxSeconds);
}

void ShelvesContainer::GetRealModel(Node* realModel) {
  // Held twice: this link lets CheckForRealModelAndDestroy remove the toy by itself, and the
  // parked list removes it when the shelves are disabled.
  realLinkModelOnShelf_ = realModel;
  Park(realModel);
}

void ShelvesContainer::GetRealModels(const std::vector<Ref<Node>>& realModels) {
  for (Node* model : realModels) Park(model);
}

void ShelvesContainer::Park(Node* real) {
  // A toy from elsewhere is put under the container, so that it is hidden along with the shelves.
  parked_.push_back(real);
  // A toy on a wall stays there: the player may have paged that wall out of view.
  if (!real->IsUnder(node())) real->SetParent(node());
}

void ShelvesContainer::CheckForRealModelAndDestroy() {
  Destroy(std::exchange(realLinkModelOnShelf_, nullptr).get());
}

}  // namespace eggshelf
