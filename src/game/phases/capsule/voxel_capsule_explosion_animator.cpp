/*
 * Throws the tiles outward in one jump each, spinning them and shrinking them to nothing, with
 * random values per tile so that they do not move in step.
 */
#include "game/phases/capsule/voxel_capsule_explosion_animator.h"

#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/tween/tween.h"

namespace eggshelf {
namespace {

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void VoxelCapsuleExplosionAnimator::Animate() {
  const Vec3 up = domain->up();
  for (const Ref<Node>& trail : trails) trail->SetActive(true);
  for (const Ref<Node>& tile : tiles) {
    // The projection is not normalized again, so steep tiles land nearer: a direction of (0.6,
    // 0.8, 0) with y up keeps a length of 0.6, and a drawn radius of 2 gives 1.2.
    const Vec3 outward = ProjectOnPlane(Normalized(tile->position() - domain->position()), up);
    const Vec3 landing = outward * Within(radius);
    const float wait = Within(delay);
    const float height = Within(jumpHeight);
    const float spin = Within(rotationSpeed);
    const float seconds = Within(duration);
    tile->SetParent(templateDomain);
    tween::Jump(tile, landing, height, 1, seconds).Delay(wait);
    // The spin is a rate here, not a duration, so a larger random turn takes longer.
    tween::LocalRotate(tile, Random::Source().InsideUnitSphere() * 360.f, spin, Turn::AboutOwnAxes)
        .SpeedBased()
        .Delay(wait);
    tween::Scale(tile, 0.f, scaleDownDuration).Delay(scaleDownDelay);
  }
}

}  // namespace eggshelf
