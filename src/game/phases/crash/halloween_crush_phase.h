#pragma once

#include "engine/scene/template.h"
#include "game/phases/crash/prop_crash_phase.h"
#include "game/phases/tool_rail.h"
#include "game/props/loose_parts.h"

namespace eggshelf {

class Animator;
class WaterFlow;

/// A wand throws fireballs at a kettle. Each makes it spring a leak, and the last bursts it.
class HalloweenCrushPhase : public PropCrashPhase {
 public:
  int strikeCounts = 1;  // Still to go.
  float strikeCooldown = 0.2f;

  Ref<Node> kettleTransform;
  Ref<Animator> kettleAnimator;  // Has the trigger "hit", and tags its state so.
  Ref<Node> kettleDomain;        // The parent of `kettleParts`.
  LooseParts kettleParts;
  /// Its first child is the hole; below it are a `WaterFlow` and an effect.
  Template waterTemplate;

  ToolRail wand;
  /// The wand points at the control point, which rests this far above the centre point.
  Ref<Node> wandControlPoint, wandCenterPoint;
  float wandStrikeAnimationRadius = 1;
  float wandStrikeAnimationDuration = 0.25f;
  Ref<Node> wandFireballSpawnPoint;
  Template fireballTemplate;  // An effect that loops.
  float fireBallFlySpeed = 10;

  Ref<ParticleSystem> wandShootParticle, explosion, kettleExplosionParticle, waterSplash;
  std::shared_ptr<SoundData> hitSound, breakSound, potBreak;

  /// The last fireball has landed.
  Event<> OnDestruct;

  HalloweenCrushPhase() : PropCrashPhase(0.75f) {}

  void Play() override;

  /// Along the normal, but to one side of the camera.
  Quat CalculateWaterAngles(Vec3 hitPosition, Vec3 hitNormal) const;

 private:
  struct Shot {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    bool isLast = false;
  };

  void PhysicsStep() override;
  void PrepareProp() override;
  void OnTouchUpHandler(const TouchEvent& touch) override;
  void OnCompleteFx() override { finale.capsule->SetParent(node()); }

  void Strike(Vec3 hitPosition, Vec3 normal);
  void Shoot(const Shot& shot);
  void Land(const Shot& shot);
  void CreateWater(Vec3 position, Quat angles, Vec3 normal);
  void Destruct();
  Sequence KettlePartsFall();
  Sequence DryingJets();

  std::vector<Ref<Node>> jets_;
  Vec3 controlPointRest_ = kZero;  // Local, since the wand may be on its way in.
  float strikeTimer_ = 0;
  bool canShoot_ = false;
  Tween animation_, recoil_;
};

}  // namespace eggshelf
