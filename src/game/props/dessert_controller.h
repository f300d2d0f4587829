#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"

namespace eggshelf {

class Collider;
class Material;

/// A dessert whose pieces are carried off by balloons. It turns round for the last three.
class DessertController : public Component {
 public:
  /// Has a `PrizeBaloon` on a child.
  Template prizeBaloonTemplate;
  Template balloonSpawnParticle;
  int dessertsCount = 0;       // Pieces still on it.
  float rotationSpeed = 20;    // Seconds that the flip takes.
  float rotationDelay = 1.5f;  // Seconds before the flip, and before `onDessertOver`.
  std::vector<std::shared_ptr<Material>> materials;  // The balloons take them in turn.
  std::vector<Ref<Collider>> secondSide;             // Off until the flip.
  float balloonScaleDuration = 0.3f;
  Ease balloonScaleEase = kDefaultEase;
  /// Takes the pieces that have come off; without it they go to the top of the scene.
  Ref<Node> sky;

  Event<> onDessertOver;

  /// Whether that is one of the pieces still on it.
  bool Holds(const Node* element) const;
  /// Ignores what it does not hold.
  void DeleteDessertPart(Node* hittedElement, Vec3 hitPoint);
  void SwitchMode();

 private:
  void TieBalloon(Node* piece, Vec3 point);

  size_t materialIndex_ = 0;
};

}  // namespace eggshelf
