/*
 * Pairs the name of each crash variant with the asset reference that its template function
 * returns, in one table.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/phases/crash/crash_stage.h"

namespace eggshelf {

// Nothing is kept between calls: the template functions run again and a new table comes back. A
// variant missing here cannot be found through this table, even if crash_stage.h declares it.
VariantTable CrashVariants() {
  return {
      {"Beach", BeachCrashTemplate()},
      {"Hoover", HooverCrashTemplate()},
      {"Roblox", RobloxCrashTemplate()},
      {"Standart", StandartCrashTemplate()},
      {"Halloween", HalloweenCrashTemplate()},
      {"Physalis", PhysalisCrashTemplate()},
      {"Prize", PrizeCrashTemplate()},
      {"Pistols", PistolsCrashTemplate()},
      {"RoboPistols", RoboPistolsCrashTemplate()},
      {"Staff", StaffCrashTemplate()},
      {"Snowman", SnowmanCrashTemplate()},
      {"Crossbows", CrossbowsCrashTemplate()},
      {"TNT", TNTCrashTemplate()},
      {"SkullWeb", SkullWebCrashTemplate()},
      {"VoxelGuns", VoxelGunsCrashTemplate()},
      {"Lightning", LightningCrashTemplate()},
      {"CatHand", CatHandCrashTemplate()},
      {"Frogs", FrogsCrashTemplate()},
      {"FrogsNest", FrogsNestCrashTemplate()},
  };
}

}  // namespace eggshelf
