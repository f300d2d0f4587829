#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "game/collection/shelf_keeper_view.h"
#include "game/save/singleton.h"

namespace eggshelf {

class SetRoom;

/// Keeps a room for each look of wall, made when first needed, and sweeps from one to the next.
/// An id is a wall's place in the row; the looks come round again.
class SetRoomCreator : public Singleton<SetRoomCreator> {
 public:
  /// Sweeps between the two others, which lie beyond the ends of the rooms.
  Ref<Node> hidePoint;
  Ref<Node> leftPoint;
  Ref<Node> rightPoint;
  float translateDuration = 2;  // seconds

  static int GetRepeatedId(int id);
  static const ShelfKeeperView& GetKeeperViewById(int id);

  /// Puts up the room of the wall that was in view last.
  void Initialize();
  /// Does nothing between two walls of one look.
  void TranslateTo(int fromId, int toId, bool showTargetRoomItems, bool showRoomTitle);
  bool IsInTransition() const { return transitionTweener_.IsActive(); }

  const ShelfKeeperView& ActiveKeeperView() const { return GetKeeperViewById(activeId_); }
  SetRoom* ActiveSetRoom() const { return activeSetRoom_; }
  SetRoom* TargetSetRoom() const { return targetSetRoom_; }
  /// Activates it.
  SetRoom* GetSetRoom(int id);

  void ShowActiveTitleRoom();
  void HideActiveTitleRoom();
  void UpdateClipParametres();
  void LoadActiveViewShelfObject();

 private:
  void RevealActiveRoom();
  void AbandonSweep();

  std::map<int, Ref<SetRoom>> spawnedRoom_;
  int activeId_ = 0;
  Ref<SetRoom> activeSetRoom_;
  Ref<SetRoom> targetSetRoom_;
  Tween transitionTweener_;
};

}  // namespace eggshelf
