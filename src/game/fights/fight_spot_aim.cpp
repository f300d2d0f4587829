/*
 * Stretches a line and an arrow from a fixed start to a tip that, while shown, eases towards the
 * target frame by frame.
 */
#include "game/fights/fight_spot_aim.h"

#include "engine/render/ribbon_renderer.h"
#include "engine/scene/time.h"

namespace eggshelf {

void FightSpotAim::Show(Vec3 startPosition) {
  if (isActive_) return;
  startPosition_ = startPosition;
  SetShown(true);
  MoveTip(startPosition);
}

void FightSpotAim::SetShown(bool isShown) {
  isActive_ = isShown;
  line->node()->SetActive(isShown);
  arrow->node()->SetActive(isShown);
}

void FightSpotAim::Update() {
  // At 20 and a frame of 0.01 s the tip covers a fifth of what remains, so it slows down near the
  // target.
  if (isActive_) MoveTip(Lerp(node()->position(), targetPosition, Time::Delta() * smoothToTarget));
}

void FightSpotAim::MoveTip(Vec3 tip) {
  node()->SetPosition(tip);
  line->points = {startPosition_ + lineOffset, tip + lineOffset};
  arrow->node()->SetPosition(tip + lineOffset + arrowLineOffset);
  // Show puts the tip on the start itself, which gives no direction; the arrow then keeps its
  // rotation.
  if (const Vec3 way = Normalized(tip - startPosition_); way != kZero) {
    arrow->node()->SetRotation(LookRotation(way));
  }
}

void FightSpotAim::Paint(Color color) {
  line->colorGradient.keys.back().color = color;
  arrow->tint = color;
}

}  // namespace eggshelf
