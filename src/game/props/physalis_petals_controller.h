#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace eggshelf {

class Collider;
class SoundData;

/// Marks the top of one petal: its animators and colliders lie at or below it.
class PhysalisPetalRoot : public Component {};

/// A husk whose petals open one at a time. It turns round for the last two.
class PhysalisPetalsController : public Component {
 public:
  Template clickTemplate;
  /// Of the second side: off until the husk has turned.
  std::vector<Ref<Collider>> petalsColliders;
  int count = 6;  // Petals still closed.
  Vec3 secondAngle = kZero;
  float rotateSpeed = 0;  // Seconds that the turn takes.
  float rotateDelay = 0;  // Seconds before the turn, and before `onPetalsOver`.
  /// The roots of the closed petals, in the order of `OpenNextPetal`.
  std::vector<Ref<Node>> petals;
  std::shared_ptr<SoundData> hitSound;

  Event<> onPetalsOver;

  /// Ignores what belongs to no closed petal.
  void OpenPetal(Node* hittedTransform, Vec3 hitPosition);
  void OpenNextPetal(Vec3 hitPosition);

 private:
  Node* ClosedPetalOf(const Node* piece) const;
  void ShowSecondSide();
};

}  // namespace eggshelf
