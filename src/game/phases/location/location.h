#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

class LocationModel;
class LocationSpot;

enum class LocationStyle { Phase, ShelfLocked, ShelfOpen };

/// What a diorama shows in one style.
struct LocationView {
  LocationStyle locationStyle = LocationStyle::Phase;
  std::vector<Ref<Node>> viewObjects;

  void Show() const;
  void Hide() const;
  void DisableShadows() const;
};

/// A set's diorama, with numbered spots for toys.
class Location : public Component {
 public:
  std::vector<LocationView> locationViews;
  /// Of the ball around its origin that holds all of it.
  float radius = 1;

  ModelSetType setType = ModelSetType::Unknown;
  std::vector<Ref<LocationSpot>> locationSpots;
  std::vector<Ref<LocationModel>> modelsInLocation;

  const std::vector<Ref<LocationSpot>>& LocationSpots() const { return locationSpots; }

  /// Numbers the spots in the order of the tree.
  void Initialize(ModelSetType type);
  /// Stands each toy on the spot of its number.
  void InitializeSavedModels(const std::vector<Ref<LocationModel>>& models);
  void SetViewAs(LocationStyle style);
  void DisableShadows();
  void HideSpots();

  /// It goes as soon as no toy stands on it and the camera has left it.
  void RemoveOnceOutOfView() { StartSequence(Leaving()); }

 private:
  Sequence Leaving();
  bool IsInView() const;
};

}  // namespace eggshelf
