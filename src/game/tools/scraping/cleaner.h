#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "game/egg/hit_fx.h"
#include "game/input/input_handler.h"
#include "game/phases/foil/paced_pulses.h"

namespace eggshelf {

class BezierWay;
class Fish;
class MeshRenderer;

/// A knife that follows a dragging finger and, on its way down, scrapes the scales off a `Fish`:
/// first one side, then the other.
class Cleaner : public Component {
 public:
  enum class UpdateType { Move, CutMove };

  // Units for sixty pixels of drag: in the air, and while it cuts.
  float speed = 1.5f;
  float cutSpeed = 1;
  /// The knife stays within this of the centre point, in x and y.
  Vec3 bounds = kOne;
  Ref<Node> centerPointTransform;

  // How the knife hugs the shell: units away from the camera, over its course from the top to the
  // bottom (none where the curve is 1) and from left to right (none where it is 0).
  float knifeOffsetByY = 0.5f;
  float knifeOffsetByX = 0.5f;
  Curve closeCurve, closeCurveX;
  float knifeCutOffset = 0;     // More while it cuts...
  float smoothXMoving = 10;     // ...reached at this rate a second.
  float offsetByNonCut = 0.1f;  // More while the finger goes up.
  float maxAngleOffset = 25;    // Degrees of swing at the left edge...
  float minAngleOffset = 25;    // ...and at the right.

  Ref<BezierWay> bezierWay;
  float squamaFlyingSpeed = 5;
  /// A side is done when no more than this many scales are left on it.
  int squamaCountToExit = 0;
  Ref<Node> eggSpot;  // Turns the shell over.
  /// Chips of a scale, unless the set has a row of its own.
  Ref<ParticleSystem> cutFX;
  std::vector<HitFx> cutFxes;
  VibrationPalleteType vibrationPalleteType = VibrationPalleteType::DragonFoil;

  void SetFish(Node* fish);
  /// Its first child is the blade, whose renderer's box is what scrapes; its second is what is
  /// seen.
  void SetKnife(Node* knife);
  void InitializeFxByType(ModelSetType type);
  /// After `SetFish` and `SetKnife`.
  void Launch(Action completeAction);

  Ref<Node> Knife() const { return knife_; }
  Ref<Fish> CurrentFish() const { return fish_; }
  /// Those of the side in view that the blade has not taken.
  const std::vector<Ref<MeshRenderer>>& liveScales() const { return squamaMeshRenderers_; }

 private:
  /// A scale that the blade is lifting.
  struct Squama {
    Ref<MeshRenderer> meshRenderer;
    Quat startRot = kNoRotation;
    float startBladePositionY = 0;
    float distance = 0;  // Its height.
  };

  void Enabled() override;
  void Disabled() override;
  void Update() override;

  void OnBeginDragEvent(const TouchEvent& touch);
  void OnDragEvent(const TouchEvent& touch);
  void OnEndDragEvent(const TouchEvent& touch);
  void MoveKnife();
  void PoseKnifeMesh();

  void ListScales(const Node* squamaParent);
  void TakeTouchedScales();
  /// Starts lifting a scale that the blade, now at `bladeY`, has met.
  void AddPrepareToDismiss(MeshRenderer* scale, float bladeY);
  /// True if a scale broke off.
  bool TickDismiss();
  void Dismiss(const MeshRenderer* scale);
  void DismissLifted();
  void DismissLive();
  Sequence ChangeSide();
  Sequence ToNextPhase();

  Ref<Fish> fish_;
  Rect course_;  // The shell's edges before it turns.
  std::vector<Ref<MeshRenderer>> squamaMeshRenderers_;
  std::vector<Squama> squamaToDismiss_;

  Ref<Node> knife_, knifePivot_;
  Ref<MeshRenderer> bladeMeshRenderer_;
  Vec3 startKnifePos_ = kZero;
  Vec3 startKnifeMeshLocalPos_ = kZero;
  Quat minPivotRotation_ = kNoRotation, maxPivotRotation_ = kNoRotation;
  Vec3 knifePosition_ = kZero;  // Where it is heading.
  float currentOffsetByNonCut_ = 0;
  float deltaMoveY_ = 0;  // Of the last drag, in pixels.
  bool isDragging_ = false;
  UpdateType updateType_ = UpdateType::Move;

  bool isLaunch_ = false;
  bool isSecondSide_ = false;
  bool isOver_ = false;  // The side is done, so no scale is taken.
  Action completeAction_;
  Ref<ParticleSystem> cutFxBySetType_;
  PacedPulses pulses_;
};

}  // namespace eggshelf
