#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace eggshelf {

class ShelfItem;
class TeamSpot;

/// The row of spots in front of the shelves.
class TeamContainer : public Component {
 public:
  Event<bool> OnChangeContainer;  ///< Whether the team is full.

  Template teamSpotTemplate;
  int spotsCount = 5;
  float spawnRange = 5;  ///< From the first spot to the last.
  // How a toy says no.
  Curve shakeItemCurve;
  Vec3 shakeDirection = kZero;
  float shakeDuration = 0.3f;  // seconds

  const std::vector<Ref<TeamSpot>>& Spots() const { return spots_; }
  int SpotsCount() const { return spotsCount; }
  bool IsSpotsCreated() const { return !spots_.empty(); }
  int CountOfFreeSpots() const;

  void CreateSpots();
  void ShowSpots();
  void HideSpots();

  /// Gives each spot its saved toy, and frees one whose toy is not among these.
  void InitializeModelsOnSpots(const std::vector<Ref<ShelfItem>>& shelfItems);
  void MoveModelsToSpots(bool immediate);
  void MoveModelsToShelves(bool immediate);

  /// Into the first free spot; with none, the toy shakes. A member of the team stays where it is.
  void TakeShelfItem(ShelfItem* toy);
  void ShakeShelfItem(ShelfItem* toy) const;
  void OnTeamSpotChanged() { OnChangeContainer(CountOfFreeSpots() == 0); }

 private:
  std::vector<Ref<TeamSpot>> spots_;
};

}  // namespace eggshelf
