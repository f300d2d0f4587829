#pragma once

#include "engine/scene/node.h"
#include "game/flow/level_phase.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ChoiceContainer;
class ChoicePhaseScreen;
class ChoicePoint;
class Egg;
class EpicBubble;
class ItemChooser;

/// The first step of a level: the player drags an egg from the heap to the pedestal and accepts it.
class ChoicePhase : public Component, public ILevelPhase {
 public:
  Ref<Camera> phaseView;
  Ref<ItemChooser> itemChooser;
  Ref<ChoicePoint> choicePoint;
  Ref<EpicBubble> epicBubble;
  Ref<ChoiceContainer> choiceContainer;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  /// Where the camera looks at the heap; team building brings it back here.
  Ref<Camera> PhaseView() const { return phaseView; }

  /// The whole heap, for the screens that take its place.
  void ShowContainer();
  void HideContainer();
  void ShowDelayTutorial() { hint.ShowDelayTutorial(); }

 private:
  void OfferTeamHint();
  bool AimHint();
  void Select(const Egg& egg);
  void OnEggLetGo();
  void OnEggGrabbed();
  void OnScreenShown();
  void OnAccept();

  Ref<ChoicePhaseScreen> phaseScreen_;
  bool isButtonShowed_ = false;
  bool isCompleted_ = false;
};

}  // namespace eggshelf
