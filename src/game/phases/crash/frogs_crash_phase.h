#pragma once

#include "game/feedback/feedback_guard.h"
#include "game/phases/crash/prop_container.h"
#include "game/phases/crash/tap_crash_phase.h"

namespace eggshelf {

class ChocolateEgg;
class Fly;
class Frog;
class RigidBody;

/// Frogs take turns to swallow whatever is touched.
class FrogPondPhase : public TapCrashPhase {
 public:
  PropContainer frogsContainer;
  std::vector<Ref<Frog>> frogs;
  Ref<ParticleSystem> hitFx;
  std::shared_ptr<SoundData> hitSound;

  void End() override;

 protected:
  FrogPondPhase();

  /// Sends the next tongue to `point`, where it calls `kill` and takes the thing that was hit.
  void Snap(const PartHit& hit, Vec3 point, Action kill);
  /// The end of `Hiding`.
  Sequence Leaving();

 private:
  /// For what comes and goes with the frogs.
  virtual void ShowPrey() {}
  virtual void HidePrey() {}

  void BringIn() override { StartSequence(Surfacing()); }
  void PlayStartSound() override;
  Sequence Surfacing();

  FeedbackGuard feedback_;
};

/// The frogs eat the egg.
class FrogsCrashPhase : public FrogPondPhase {
 public:
  FrogsCrashPhase() { firstSide.delay = 0.2f; }

  Ref<ChocolateEgg> chocolateEgg;

 private:
  BreakableShell* PrepareEgg() override;
  void Strike(const PartHit& hit) override;
  Sequence Hiding() override;
};

/// The frogs eat the flies that circle the capsule, and with the last of them its nest bursts.
class FrogsNestCrashPhase : public FrogPondPhase {
 public:
  Ref<Node> nestTransform;  // The bodies below it are the sticks.
  float nestDestroyStrength = 5;
  float nestDestroyRadius = 5;
  Ref<Node> capsuleTarget;

  void End() override;

  /// From `Initialize` on.
  const std::vector<Ref<Fly>>& flies() const { return flies_; }
  void ShowFlies(bool immediate) { ScaleFlies(1, immediate); }
  void HideFlies(bool immediate) { ScaleFlies(0, immediate); }

 private:
  BreakableShell* PrepareEgg() override;
  std::optional<PartHit> TargetUnder(Vec2 screenPos) const override;
  void Strike(const PartHit& hit) override;
  Sequence Hiding() override;
  void ShowPrey() override { ShowFlies(false); }
  void HidePrey() override { HideFlies(true); }
  void ScaleFlies(float scale, bool immediate);

  void OnFlyKillHandler();
  void DestroyNest();

  std::vector<Ref<Fly>> flies_;
  std::vector<Ref<RigidBody>> nestSticks_;
};

}  // namespace eggshelf
