#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/level_phase.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class LinkModel;
class ModelPartsContainer;
class ParticleSystem;
class PartLinker;

/// The step in which the player drags each loose part of the toy onto its ghost.
class LinkPhase : public Component, public ILevelPhase {
 public:
  Ref<Camera> phaseView;
  Ref<Node> modelSpot;
  Ref<PartLinker> partLinker;
  Ref<ModelPartsContainer> partsContainer;
  /// The capsule's toy takes its place; with neither, the phase makes the level's toy itself.
  Ref<LinkModel> linkModel;
  std::vector<Ref<ParticleSystem>> completeFxes;
  TutorialHint hint;
  /// Its ghost has come to `modelSpot`, and its parts are on their way to theirs.
  Event<LinkModel*> OnToyPlaced;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  void ShowDelayTutorial() { hint.ShowDelayTutorial(); }
  /// Starts loading the pictures that the next phase will stick on the level's toy.
  static void LoadStickers();

 private:
  void TakeToy();
  void OnGripHandler();
  void OnUngripHandler();
  void OnModelCompleteHandler();
  Sequence Celebrating();

  bool isCompleted_ = false;
};

}  // namespace eggshelf
