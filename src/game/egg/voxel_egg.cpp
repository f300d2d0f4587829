/*
 * Tells when enough cubes are gone, and then knocks off the rest with random pushes and spins.
 */
#include "game/egg/voxel_egg.h"

#include "engine/scene/random.h"

namespace eggshelf {

bool VoxelEgg::CanDestroyOther() const {
  // Of 250 parts, 149 alive means 101 killed, which passes a limit of 100; 150 alive does not.
  return std::ssize(eggParts()) - LiveCount() > maxDestroyedParts;
}

void VoxelEgg::DestroyAll() {
  constexpr int kStrongestPush = 2;
  constexpr int kStrongestSpin = 5;
  for (const Ref<EggPart>& part : eggParts()) {
    // Each kill can drop further parts of this egg, so the state is checked anew at every turn.
    if (part->IsKilled()) continue;
    const int push = -Random::Range(-kStrongestPush, kStrongestPush);
    part->Kill(push, Random::Range(-kStrongestSpin, kStrongestSpin), true);
  }
}

}  // namespace eggshelf
