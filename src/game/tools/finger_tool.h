#pragma once

#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/render/guides.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

/// A tool that the player steers over the egg. It lives in a box in its parent's space, where a
/// hundred pixels of dragging are one unit, and always faces `targetLook`.
class FingerTool : public Component, public HasGuides {
 public:
  static constexpr float kPixelsPerUnit = 100;

  Ref<Node> targetLook;
  Ref<Node> body;          // Tilts with the sideways position.
  Ref<Node> moveablePart;  // Slides forward with the distance from the middle of the box.
  LayerMask hitMask = kRaycastLayers;
  float followSmooth = 1;  // The share of a drag that it follows, per second of frame time.
  float rayDistance = 3;
  /// The slide, from the sideways and from the upward position.
  Curve zHammerCurve;
  float zHammerScale = 0;
  Curve yHammerCurve;
  float yHammerScale = 0;
  int destroyConnectedCount = 0;  // Neighbours that break with each part.
  float xBorder = 2;
  float minYBorder = 0;
  float maxYBorder = 0;
  Curve rotateOffsetCurve;   // The share of the full tilt, from the sideways position.
  float maxAngleOffset = 5;  // Degrees about the body's up axis.

  /// Set by the phase while the finger is down.
  bool IsHolding = false;

  /// Its place in the box, from -1 to 1 on both axes; a tap may take it beyond.
  Vec2 PositionFromLimits() const { return positionFromLimits_; }
  /// Where it reaches for the egg.
  virtual Ray ray() const;

  /// Follows a drag of so many pixels.
  virtual void UpdatePosition(Vec2 delta);
  /// Goes to the point of the egg under a tap, if that lies in front of `chocolateCenter`.
  void MoveTo(Vec2 touchPos, Vec3 chocolateCenter);
  /// The move of a tap, to a point in the parent's space.
  virtual Sequence HammerToPoint(Vec3 targetPos);
  void DrawGuides(Guides& guides) const override;

 protected:
  void Created() override;

  virtual bool TakesTapsBehindCenter() const { return false; }
  virtual bool IsDepthFixed() const { return false; }
  /// How far from the egg a tap takes it.
  virtual float TapClearance() const { return 0.1f; }
  virtual void OnTapMissed() {}
  virtual void OnTapMoveStep() {}

  Quat BodyTilt() const;
  void FaceTarget();
  /// Where the moving part belongs.
  Vec3 SlideOffset() const;

  Vec2 positionFromLimits_{0, 0};

 private:
  void Place(Vec3 localPosition);

  Quat originalBodyRotation_ = kNoRotation;
  int tapMoves_ = 0;  // Under way.
  float restDepth_ = 0;
};

}  // namespace eggshelf
