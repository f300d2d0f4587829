#pragma once

#include "engine/scene/component.h"
#include "game/flow/level_phase.h"

namespace eggshelf {

class Camera;
class ParticleSystem;

/// Stages the choice of `DuplicateSystem` when the level's toy is owned already: the toy moves
/// aside for its twin, and the kept one takes its place again. For any other toy it ends at once.
class DuplicatePhase : public Component, public ILevelPhase {
 public:
  /// Where one of the two copies stands.
  struct Side {
    /// Inactive, and where the toy's feet are when the phase begins; it carries a stand.
    Ref<Node> spot;
    Vec3 shift = kZero;
  };

  Ref<Camera> phaseView;
  /// For the kept toy alone.
  Ref<Camera> endView;
  Side owned, made;
  /// Plays as the owned copy appears.
  Ref<ParticleSystem> appearFx;

  void Initialize(const LevelPhase&) override {}
  void Play() override;
  void End() override;
  void Clear() override;

 private:
  Sequence Opening();
  Sequence Closing();

  Ref<Node> madeToy_;
  Vec3 home_ = kZero;
};

}  // namespace eggshelf
