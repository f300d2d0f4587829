#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/save/singleton.h"
#include "game/shelves/shelves_keeper.h"

namespace eggshelf {

class Camera;
class ParticleSystem;
class ShelvesTransitWidget;

/// The collection on show: a row of walls, one of them in view. There is always one wall more than
/// the player has unlocked. It is inactive while a level is played.
class ShelvesContainer : public Singleton<ShelvesContainer> {
 public:
  Event<> OnKeepersStartTranslate;
  Event<> OnKeepersFinishTranslate;

  Ref<Camera> viewCamera;
  Template placeItemFxTemplate;
  Ref<ParticleSystem> placeItemFx;
  /// Where the finished toy waits while the walls move.
  Ref<Node> locationViewSpot;
  Ref<Node> shelfKeepersContainer;
  Template shelfKeeperTemplate;
  Ref<Node> leftSpot;
  Ref<Node> middleSpot;
  Ref<Node> rightSpot;

  /// While a team is picked from them, the shelves stay and their rooms are kept bare.
  bool isTeamBuilding = false;

  // Building.
  Sequence Initialize();
  /// Makes and fills at once whichever walls are due and missing.
  void UpdateKeepersSync();
  void StartUpdatingKeepers() { UpdateKeepersSync(); }
  bool IsShelvesLoaded() const { return isShelvesLoaded_; }
  /// Those of the sets at these positions of the collection, as far as it goes.
  static ShelfTemplates GetShelves(int from, int count);
  /// The unlocked walls: the one in view, then the others from the last to the first.
  static std::vector<int> BuildShelvesInitializationOrder();

  // Looking up.
  const std::vector<Ref<ShelvesKeeper>>& ShelvesKeepers() const { return shelvesKeepers_; }
  const std::vector<Ref<ShelfItem>>& ShelfItems() const { return shelfItems_; }
  /// Raises an error when there is none.
  ShelfItem* GetShelfItemByNameAndShelfId(std::string_view itemName, int shelfId) const;
  /// Null when there is none.
  Shelf* GetShelfByType(ModelSetType setType, int shelfId) const;
  /// The wall that the save says is in view.
  ShelvesKeeper* ActiveKeeper() const;

  // What the shelves show.
  void OpenShelves(const std::vector<ShelfOpenData>& openData, bool checkCurrentSet);
  void GenerateStarsForKeepers(const Template& shelfStarTemplate);
  void OpenUsefullStarsForKeepers();
  void HideAllStarsForKeepers();
  void ClearStickersOnShelves();

  // Showing.
  /// Makes that wall the target, shows it with the one in view, and brings the toys up to date.
  void Show(int keeperId);
  /// The same for the wall of that set; raises an error when there is none.
  void Show(ModelSetType modelSetType, int shelfId);
  void Show();
  void Hide();
  void HideShelfKeepers();
  ShelvesKeeper* TargetKeeper() const { return targetKeeper_; }
  Ref<Node> LocationViewSpot() const { return locationViewSpot; }
  /// Whether the target was in view already.
  bool IsSameKeeper() const { return isSameKeeper_; }
  void FocusView();

  // Paging.
  /// Puts the target on the side from which it will slide in.
  void PrepareKeeperToTransitions();
  /// Slides the target into view, and its room with it.
  Sequence TranslateKeepers();
  static bool IsUnlocked(const ShelvesKeeper& keeper);
  static void Unlock(const ShelvesKeeper& keeper);
  void UpdateCountOfUseableKeepers(bool immediate);

  // The finished toy.
  void PlaceFx(Vec3 position);
  void SpawnFx(Vec3 position);
  /// These park real objects among the shelves, to be destroyed when the shelves are hidden.
  void GetRealModel(Node* realModel);
  void GetRealLocation(Node* location) { Park(location); }
  void GetRealModels(const std::vector<Ref<Node>>& realModels);
  void CheckForRealModelAndDestroy();

 private:
  void Setup() override;
  void Disabled() override;

  /// Makes the walls that are due, fills those not filled yet and starts the unlocked ones'
  /// stickers.
  Sequence UpdateKeepers();
  void AddMissingKeepers();
  /// Unlocks the walls that are open from the first start.
  void CheckShelfKeepersForAutoSave();
  ShelfTemplates ShelvesOf(int keeperIndex) const;
  void PreloadKeeper(int keeperIndex) const;
  void CollectShelfItems();
  int IndexOf(const ShelvesKeeper* keeper) const;
  void ShowShelvesKeeper(ShelvesKeeper* keeper);
  void UpdateShelves();
  /// Makes that wall the target and puts it on the side from which it will slide in.
  void PrepareNextKeeper(ShelvesKeeper* next);
  // The arrows: a press does nothing while the walls or the rooms are moving.
  void OnLeftButtonClickHandler();
  void OnRightButtonClickHandler();
  bool IsPaging() const;
  void MoveBackShelves();
  void MoveForwardShelves();
  /// Slides that wall into view, if it is one of the unlocked.
  void PageTo(int next);
  void UpdateTranslateButtons(bool immediate);
  void Park(Node* real);

  std::vector<Ref<ShelvesKeeper>> shelvesKeepers_;
  std::vector<Ref<ShelfItem>> shelfItems_;
  bool isShelvesLoaded_ = false;

  Ref<ShelvesKeeper> oldKeeper_;  // The one in view, until a slide has ended.
  Ref<ShelvesKeeper> targetKeeper_;
  bool isSameKeeper_ = true;
  bool isSliding_ = false;
  int countOfUseableKeepers_ = 0;
  int indexOfActiveKeeper_ = 0;
  Ref<ShelvesTransitWidget> shelvesTransitWidget_;

  Ref<Node> realLinkModelOnShelf_;
  std::vector<Ref<Node>> parked_;
};

}  // namespace eggshelf
