/*
 * Decides for each weapon when the part goes: together with the shot, in the callback of the shot,
 * or a moment after that callback. The capsule is presented by turning it or by turning the stand
 * back, and some variants scale it as well.
 */
#include "game/phases/crash/shooter_variants.h"

#include "game/egg/egg_part.h"
#include "game/feedback/sound_data.h"

namespace eggshelf {

void PistolsCrashPhase::Strike(const PartHit& hit) {
  Shoot(hit);
  hit.Show(*hitFx);
  hit.part->Kill(true);
}

void RoboPistolsCrashPhase::Strike(const PartHit& hit) {
  hitSound->Play();
  Shoot(hit);
  hit.Show(*hitFx);
  hit.part->Kill(true);
}

void RoboPistolsCrashPhase::PresentCapsule() {
  // The two run side by side; the scaling takes 0.4 seconds and the turn 0.5.
  TurnCapsule();
  ScaleCapsule(capsuleEndScale);
}

void StaffCrashPhase::Strike(const PartHit& hit) {
  // This sounds as the staff fires, whereas the snowman and the crossbows sound in the callback.
  hitSound->Play();
  Shoot(hit, [this, hit] {
    hit.Show(hitFx, node());
    hit.part->Kill(true);
  });
}

void StaffCrashPhase::PresentCapsule() {
  TurnCapsule();
  ScaleCapsule(capsuleEndScale);
}

void SnowmanCrashPhase::Strike(const PartHit& hit) {
  Shoot(hit, [this, hit] {
    hitSound->Play();
    hit.Show(snowballFx, node());
    // The callback only starts the sequence, so the effect shows just before the part and its
    // neighbours go.
    StartSequence(DelayedKillPart(hit.part, destroyChocolateFriends));
  });
}

void SnowmanCrashPhase::PresentCapsule() {
  TurnStandBack();
  ScaleCapsule(capsuleEndScale);
}

void CrossbowsCrashPhase::Strike(const PartHit& hit) {
  Shoot(hit, [this, hit] {
    hitSound->Play();
    hit.Show(*hitFx);
    StartSequence(DelayedKillPart(hit.part, destroyChocolateFriends));
  });
}

}  // namespace eggshelf
