#pragma once

#include <memory>
#include <vector>

#include "game/flow/level_phase.h"
#include "game/phases/egg_by_set.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/phases/tool_rail.h"

namespace eggshelf {

class Camera;
class ColorObject;
class HoseCleaner;
class NozzleControl;
class ParticleSystem;
class Renderer;
class SoundData;

/// A muddy skull is hosed down until it is clean enough to wake up and give away the egg inside.
class SkullFoilPhase : public Component, public IFoilPhase {
 public:
  Ref<Camera> phaseView;
  Ref<HoseCleaner> hammer;
  Ref<NozzleControl> control;
  Ref<Node> skull;      // Its animator has the trigger "open".
  Ref<Node> skullRoot;  // Carries the egg while the skull opens.
  std::vector<Ref<ColorObject>> colorObjects;
  float completePercent = 0.8f;  // The share of all their vertices that must be washed.
  Ref<Renderer> eyesSkinMR;      // Its second material lights up.
  Color eyesEndColor = kWhite;
  std::vector<Ref<ParticleSystem>> completeFxes;
  std::shared_ptr<SoundData> completeSound;
  EggBySet egg;
  EggArrival arrival;
  ToolRail rail;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  bool isCompelted() const { return isCompelted_; }

 private:
  void LateUpdate() override;

  void InitializeHandlers();
  Sequence DelayedInitialize();
  void OnObjectColoredHandler();
  void OnCompleteFx();
  Sequence Hiding();

  std::optional<int> colorsToComplete_;
  bool isCompelted_ = false;
};

}  // namespace eggshelf
