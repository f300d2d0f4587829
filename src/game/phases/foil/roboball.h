#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace eggshelf {

class Animator;
class RigidBody;

/// A ball of plates, of which each tap knocks one off.
class Roboball : public Component {
 public:
  /// Raised once, when the last plate comes loose.
  Event<> OnAllRigibodiesKilled;

  std::vector<Ref<Node>> hideObjects;
  std::vector<Ref<RigidBody>> partRgs;  // A plate is held while its body is kinematic.
  LayerMask hitMask = kRaycastLayers;
  Ref<Animator> animator;  // Gets the trigger "hit".
  float killForce = 10;
  float torqueForce = 15;
  /// Carries the egg while the ball is closed.
  Ref<Node> root;
  Template poofFxTemplate;

  Ref<Node> Root() const { return root; }
  std::vector<Ref<RigidBody>> KinematicRgParts() const;

  /// Kicks the plate under that point, or any held one if there is none.
  void Hit(Vec2 screenPos);
  void KillPart(RigidBody* part);
  void KillRandomPart();
  void CheckForComplete();
  void HideObjectsAfterOpen();

 private:
  bool isKilled_ = false;
};

}  // namespace eggshelf
