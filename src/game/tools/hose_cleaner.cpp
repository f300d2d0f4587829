/*
 * Casts a single ray per physics step and washes the `ColorObject` that it meets, with the splash
 * moved to the point of impact. The splash plays and stops only when `isHitFxActive_` changes.
 */
#include "game/tools/hose_cleaner.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "game/egg/color_object.h"
#include "game/streams/water_flow.h"

namespace eggshelf {

void HoseCleaner::ActivateHitFx() {
  if (!std::exchange(isHitFxActive_, true)) hitFx->Play();
}

void HoseCleaner::StopHitFx() {
  if (std::exchange(isHitFxActive_, false)) hitFx->Stop();
}

void HoseCleaner::Work() {
  // No ray is cast when idle, so letting go ends in the same branch as a miss and stops the
  // splash.
  const auto hit = IsWorking() ? physics::Raycast(ray(), rayDistance, hitMask) : std::nullopt;
  ColorObject* washed = hit ? hit->node()->Get<ColorObject>() : nullptr;
  if (!washed) return StopHitFx();
  washed->CheckForColoring(hit->point);
  hitFx->node()->SetPosition(hit->point);
  ActivateHitFx();
}

void HoseCleaner::SwitchFx(bool on) {
  constexpr float kValveSeconds = 0.15f;
  // Fed on each update of the valve's tween, so the animation keeps step with the water.
  SwitchWater(on, kValveSeconds).OnUpdate(this, [this] {
    hoseAnimator->SetFloat("time", waterFlow->valve);
  });
}

}  // namespace eggshelf
