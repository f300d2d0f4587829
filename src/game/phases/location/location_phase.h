#pragma once

#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/scene/node.h"
#include "game/collection/model_set_type.h"
#include "game/flow/level_phase.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class Location;
class LocationModel;
class LocationPhaseScreen;
class LocationSpot;
class ObjectDragger;
class ParticleSystem;

/// The last step of a level: the set's diorama flies in, and the player stands the toy on it. The
/// toy is still on its spot when the finish takes it over.
class LocationPhase : public Component, public ILevelPhase {
 public:
  struct LocationItem {
    ModelSetType setType = ModelSetType::Unknown;
    AssetRef<Template> locationTemplate;
  };

  /// The toy sets off for `modelSpot`; it takes this many seconds.
  Event<LocationModel*, float> OnToyTaken;

  Ref<Camera> phaseView;
  Ref<Node> modelSpot;  ///< Where the toy waits.
  float modelTargetScale = 0.35f;
  Ref<Node> locationSpawnSpot;
  Ref<Node> locationShowSpot;
  std::vector<LocationItem> locationItems;
  /// These two are played with when no toy comes from the level.
  Ref<LocationModel> locationModel;
  ModelSetType defaultModelSetType = ModelSetType::Heroes;
  Ref<ObjectDragger> objectDragger;
  Ref<ParticleSystem> placePoofFx;
  Ref<ParticleSystem> selectZoneFx;  ///< Marks the spot under a hovering toy.
  std::vector<Ref<ParticleSystem>> completeFxes;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;
  void Clear() override;

  /// Null when that set has none.
  const LocationItem* GetLocationItem(ModelSetType setType) const;
  void ShowNextButton();
  void HideNextButton();
  void ShowDelayTutorial() { hint.ShowDelayTutorial(); }

 private:
  /// Gives the set whose diorama goes with the toy.
  ModelSetType TakeToy();
  void MoveToyToStand();
  void CreateLocation(ModelSetType setType);
  void SelectTutorial();
  void OnGripped();
  void OnAimed(LocationSpot* spot);
  void StopMarker();
  void OnPlaced();
  void OnReturn();
  void OnNextButtonClick();
  Sequence Completing();

  Ref<Location> activeLocation_;
  Ref<LocationPhaseScreen> screen_;
  bool isCompleted_ = false;
  bool isEnded_ = false;
  Vec3 markerScale_ = kOne;
};

}  // namespace eggshelf
