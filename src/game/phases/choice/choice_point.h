#pragma once

#include "engine/core/event.h"
#include "engine/render/guides.h"
#include "engine/scene/node.h"
#include "game/phases/choice/chooseable.h"

namespace eggshelf {

class Collider;
class ParticleSystem;

/// The pedestal: holds one egg, knocks the others away, and writes the choice into the stash when
/// the phase above it completes. Its node has a trigger.
class ChoicePoint : public Component, public HasGuides {
 public:
  Event<> OnSelectEgg, OnDeSelectEgg;

  float chooseRadius = 1;
  Ref<Node> checkCenter;   ///< The middle of that radius.
  Ref<Node> chooseCenter;  ///< The pose that the egg is drawn to.
  Ref<ParticleSystem> fx;

  IChooseable* ChoosedItem() const { return choosedItem_; }
  bool CheckForChoose(Vec3 position, float distanceExp = 0) const;
  /// Draws the item one step nearer, and punches away the one that sat here.
  void MagniteChooseable(IChooseable* item);
  /// Lets go of the item, if it is the one that sits here.
  void CheckForFreeSpot(IChooseable* item);

  void DrawGuides(Guides& guides) const override;

 private:
  void Created() override;
  void Update() override;

  void OnEnter(Collider* visitor);
  void OnStay(Collider* visitor);
  void OnPhaseComplete();

  Ref<IChooseable> choosedItem_;
  bool isFxBig_ = false;
};

}  // namespace eggshelf
