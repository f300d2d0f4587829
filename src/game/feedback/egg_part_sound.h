#pragma once

namespace eggshelf {

/// What a breakable egg sounds like when a part comes off.
enum class EggPartSound {
  None,
  Chocolate,
  LozaNest,
  Fresca,
  Crystal,
  Shard,
  Voxel,
  VoxelExplosion,
  Christmas,
  AltChocolate
};

}  // namespace eggshelf
