#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace eggshelf {

class LocationModel;
class LocationSpot;

/// Lets the finger carry the toy over whatever its ray meets, and onto a free spot.
class ObjectDragger : public Component {
 public:
  LayerMask gripMask = MaskOf(Layer::Default);
  Vec3 gripOffset = kZero;  ///< From the point under the finger to the toy's feet.

  void InitializeSpots(std::vector<Ref<LocationSpot>> spots) { locationSpots_ = std::move(spots); }
  void Complete() { isCompleted_ = true; }

 private:
  void Update() override;
  void PhysicsStep() override;

  void Grip();
  void Release();

  std::vector<Ref<LocationSpot>> locationSpots_;
  Ref<LocationModel> modelInGripp_;
  /// Outlasts a landing, so that a mere tap leaves the toy on its spot.
  Ref<LocationSpot> magniteSpot_;
  bool isCompleted_ = false;
};

}  // namespace eggshelf
