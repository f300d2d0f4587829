#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace eggshelf {

class LineRenderer;
class Renderer;

/// The arrow that is dragged from one of the player's toys to an enemy. Its node is the tip.
class FightSpotAim : public Component {
 public:
  float smoothToTarget = 20;  ///< Share of the way, a second.
  /// In world space; the last key of its gradient takes the colours.
  Ref<LineRenderer> line;
  /// Points along its node's forward axis.
  Ref<Renderer> arrow;
  Color attackColor = kWhite;
  Color stableColor = kWhite;
  Vec3 lineOffset = 0.2f * kUp;
  Vec3 arrowLineOffset = 0.2f * kForward;
  Vec3 targetPosition = kZero;

  /// Does nothing while it is shown.
  void Show(Vec3 startPosition);
  void Hide() { SetShown(false); }
  void OnAttackPos() { Paint(attackColor); }
  void OnStandartPos() { Paint(stableColor); }
  void UpdatePosition(Vec3 target) { targetPosition = target; }

 private:
  void Update() override;
  void SetShown(bool isShown);
  void MoveTip(Vec3 tip);
  void Paint(Color color);

  bool isActive_ = false;
  Vec3 startPosition_ = kZero;
};

}  // namespace eggshelf
