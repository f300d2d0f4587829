#pragma once

#include "game/flow/level_phase.h"
#include "game/phases/egg_by_set.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class Cleaner;

/// The egg is covered with scales, which a `Cleaner` scrapes off.
class DragonFoilPhase : public Component, public IFoilPhase {
 public:
  Ref<Camera> phaseView;
  Ref<Cleaner> cleaner;
  Ref<Node> eggSpot;
  Ref<Node> defaultFish, defaultKnife;
  Ref<Node> eggFoil;  // Every mesh below it takes the set's foil.
  EggBySet egg;
  EggArrival arrival;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 private:
  void InitializeFoilMaterial();
  void InitializeHandlers();

  bool isCompelted_ = false;
};

}  // namespace eggshelf
