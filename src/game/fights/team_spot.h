#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "game/save/saved_records.h"

namespace eggshelf {

class ParticleSystem;
class ShelfItem;

/// One place in the player's team. It borrows a toy from its shelf, and keeps the saved record.
class TeamSpot : public Component {
 public:
  Event<> OnSpotStateChanged;

  Ref<Node> modelSpot;
  float scaleUpMultip = 1.2f;
  Ref<ParticleSystem> standFx;       ///< Runs while the spot is free.
  Ref<ParticleSystem> modelStandFx;  ///< A toy arrives or leaves.

  void Initialize(int id) { id_ = id; }
  int ID() const { return id_; }
  saved::TeamMember& TeamMember() const;
  /// Null while it is free.
  ShelfItem* shelfItem() const { return shelfItem_; }

  /// The toy stays where it is until it is moved.
  void TakeShelfItem(ShelfItem* toy);
  void FreeSpot();

  void MoveModelToSpotTransform(bool immediate);
  void MoveModelToShelfTransform(bool immediate);
  void SaveModelShelfTransform(const Node* model);

  void LaunchFreeFx();
  void StopFreeFx();
  void Show();
  void Hide() { node()->SetActive(false); }

 private:
  int id_ = 0;
  Ref<ShelfItem> shelfItem_;
  // The toy's place on its shelf, relative to that.
  Ref<Node> modelShelfParent_;
  Vec3 modelShelfPos_ = kZero;
  Quat modelShelfRot_ = kNoRotation;
  Vec3 modelShelfScale_ = kOne;
};

}  // namespace eggshelf
