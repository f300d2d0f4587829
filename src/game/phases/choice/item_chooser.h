#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "game/phases/choice/chooseable.h"

namespace eggshelf {

class ChoicePoint;
class Egg;

/// Lets the finger carry an egg over whatever its ray meets, and onto the choice point. Screens
/// that cover the heap stop it through `ItemChooserLock`.
class ItemChooser : public Component {
 public:
  Event<Egg*> OnEggStartHold, OnMouseUp;
  /// The egg that was let go has come near enough to be drawn in; once for each release.
  Event<Egg*> OnDroppedEggSelected;

  LayerMask gripMask = MaskOf(Layer::Choose);
  Ref<ChoicePoint> choicePoint;
  Vec3 gripOffset = kZero;
  /// The choice is made: nothing is picked up or drawn in any more.
  bool IsCompleted = false;

  /// The one in the hand.
  IChooseable* ChoosedItem() const { return choosedItem_; }

 private:
  void Update() override;
  void PhysicsStep() override;

  void Grip();
  void Release();
  void Drag(Vec2 pointer);
  void DrawInDropped();

  Ref<IChooseable> choosedItem_;
  Ref<IChooseable> lastChoosedItem_;
  bool eggDroppedSelected_ = false;
};

}  // namespace eggshelf
