/*
 * Blends material colours by the capsule's time and, once past the threshold, runs them back to
 * their start colours.
 */
#include "game/phases/capsule/capsule_color_changer.h"

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace eggshelf {
namespace {

constexpr float kSnapBackSeconds = 0.1f;

}  // namespace

void CapsuleColorChanger::Execute(float time) {
  ShowColors(time);
  // Up to and including executeTime the colours just follow the capsule, both ways.
  if (time <= executeTime) return;
  // From here on Capsule stops calling Execute, so the squeeze no longer sets colours against the
  // tween below, which runs from the current time down to 0.
  isExecuted_ = true;
  tween::Float(this, time, 0, kSnapBackSeconds, [this](float share) { ShowColors(share); });
}

void CapsuleColorChanger::ShowColors(float time) {
  for (const auto& [material, name, startColor, endColor] : materialProperties) {
    material->SetColor(name, Lerp(startColor, endColor, time));
  }
}

}  // namespace eggshelf
