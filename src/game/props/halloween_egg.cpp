/*
 * Plays a pumpkin from its first tap to its end. `NextStep` holds taps to a cooldown and passes
 * them to `Step`, which lights the face by a script. `Explode` then throws the head, lets the
 * parts drop and fades the lights, each on its own timer.
 */
#include "game/props/halloween_egg.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/toon/qk_toon_material.h"

namespace eggshelf {

void HalloweenEgg::PhysicsStep() {
  if (clickTimer_ > 0) clickTimer_ -= Time::Delta();
}

bool HalloweenEgg::NextStep() {
  if (clickTimer_ > 0) return false;
  clickTimer_ = nextClickCooldown;
  Step();
  return true;
}

void HalloweenEgg::Step() {
  struct Lighting {
    int step, element;
    float percentage;
  };
  // Element 2 is lit over two steps: half way on step 0, and the rest on step 1. From step 3 on no
  // row matches, and a step is only a jump.
  constexpr Lighting kScript[] = {{0, 0, 1}, {0, 2, 0.5f}, {1, 1, 1}, {1, 2, 1}, {2, 3, 1}};
  AnimateJump();
  for (const auto& [step, element, percentage] : kScript) {
    if (step == steps_) ActivateLights(elements[element], percentage, lightOnDuration);
  }
  ++steps_;
}

void HalloweenEgg::ActivateLights(const LightElement& element, float percentage, float duration) {
  Blend(element.lightSource, lightSourceColor, percentage, duration);
  Blend(element.lightEmission, lightEmissionColor, percentage, duration);
}

void HalloweenEgg::HideLights(const LightElement& element, float percentage, float duration) {
  Blend(element.lightSource, kClear, percentage, duration);
  Blend(element.lightEmission, kClear, percentage, duration);
}

void HalloweenEgg::HideLights() {
  for (const LightElement& element : elements) HideLights(element, 1, hideLightsDuration);
}

void HalloweenEgg::Blend(Renderer* light, Color target, float percentage, float duration) {
  const UltimateQKToon::QKToonMaterial material(light->material());
  // `from` is read once, as the blend starts, so a share of 0.5 ends midway between that colour
  // and the target, and a later blend with share 1 still arrives at the target.
  const auto show = [material, target, from = material.Get(toon::Color)](float share) {
    material.Set(toon::Color, Lerp(from, target, share));
  };
  tween::Float(light, 0, percentage, duration, show).Ease(lightChangeEasing);
}

void HalloweenEgg::Explode() {
  AnimateJump();
  ThrowHead();
  openPoof->Play();
  StartSequence(PumpkinPartsFall());
  // The parts start to fall after 0.75 seconds, so the face is still lit as they come loose.
  tween::DelayedCall(this, 1, [this] { HideLights(); }).RealTime();
}

void HalloweenEgg::ThrowHead() {
  constexpr float kSpinDelay = 0.1f;
  const Vec3 away = Random::Source().OnUnitSphere() * headJumpOffset;
  // The absolute value keeps the landing on the positive z side. The random height is dropped, so
  // the head lands at most `headJumpOffset` from the axis.
  const Vec3 landing{away.x, -headFallGroundY, std::abs(away.z)};
  tween::Jump(head, landing, headJumpPower, 1, headJumpDuration).OnComplete(this, [this] {
    Destroy(head);
  });
  const Vec3 spin = Random::Source().OnUnitSphere() * 360.f;
  tween::LocalRotate(head, spin, headRotationSpeed, Turn::AboutOwnAxes)
      .SpeedBased()
      .Delay(kSpinDelay);
}

Sequence HalloweenEgg::PumpkinPartsFall() {
  co_await Seconds(0.75f);
  co_await pumpkinParts.Fall(LooseParts::From::Bottom);
  co_await Seconds(5);
  for (const Ref<RigidBody>& part : pumpkinParts.bodies) Destroy(part->node());
}

}  // namespace eggshelf
