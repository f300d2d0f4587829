#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/collection/shelf_keeper_view.h"
#include "game/shelves/shelf_open_data.h"

namespace eggshelf {

class ModelSetData;
class Shelf;
class ShelfItem;

using ShelfTemplates = std::vector<AssetRef<Template>>;

/// One wall of shelves.
class ShelvesKeeper : public Component {
 public:
  std::vector<Ref<Node>> shelfSpots;
  bool addToSaved = false;  ///< Unlocked from the first start.

  int Capacity() const { return std::ssize(shelfSpots); }
  bool IsInitialized() const { return !shelves_.empty(); }
  const std::vector<Ref<ShelfItem>>& ShelfItems() const { return shelfItems_; }

  /// Starts loading what a wall needs.
  static void Preload(const ShelfTemplates& templates, const ShelfKeeperView& view);
  /// Waits for that, then does as `InitializeSync`.
  Sequence Initialize(ShelfTemplates templates, ShelfKeeperView view, int shelfId);
  /// Puts the shelves on the spots in the order of their templates' names, in the view's look.
  void InitializeSync(const ShelfTemplates& templates, const ShelfKeeperView& view, int shelfId);
  void InitializeKeeperView(const ShelfKeeperView& view);
  void UpdateShelfProjections(const ShelfKeeperView& view);
  void InitializeStickers();

  /// Null if it is not on this wall.
  Shelf* GetShelfByType(ModelSetType setType, int shelfId) const;
  bool IsContainSetType(ModelSetType setType, int shelfId) const;

  /// Opens those of its shelves that are named, and closes the others.
  void OpenShelves(const std::vector<ShelfOpenData>& openData, bool checkCurrentSet);
  void OpenShelves(const std::vector<ModelSetType>& types, bool checkCurrentSet);

  void GenerateShelfItemStars(const ModelSetData& modelSetData, const Template& shelfStarTemplate);
  bool IsStarsGenerated() const;
  void OpenUsefullShelfItemStars();
  void HideAllShelfItemStars();

  void Show();
  void Hide();
  /// Celebrates one shelf after the other, `delay` seconds apart.
  Sequence ShowAllShelveEnvironemts(float delay);
  void HideAllShelveEnvironemts();

 private:
  std::vector<Ref<Shelf>> shelves_;
  std::vector<Ref<ShelfItem>> shelfItems_;
  int shelfId_ = 0;
};

}  // namespace eggshelf
