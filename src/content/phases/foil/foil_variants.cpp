/*
 * Pairs the name of each foil variant with the asset reference that its factory gives.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/phases/foil/foil_stage.h"

namespace eggshelf {

VariantTable FoilVariants() {
  // The factories run on each call, from the top row down, so the table is made afresh every time.
  return {
      {"Standart", StandartFoilTemplate()},
      {"Halloween", HalloweenFoilTemplate()},
      {"Physalis", PhysalisFoilTemplate()},
      {"Prize", PrizeFoilTemplate()},
      {"Christmass", ChristmassFoilTemplate()},
      {"Fresca", FrescaFoilTemplate()},
      {"Loza", LozaFoilTemplate()},
      {"LozaNest", LozaNestFoilTemplate()},
      {"Voxels", VoxelsFoilTemplate()},
      {"Packet", PacketFoilTemplate()},
      {"Pokeball", PokeballFoilTemplate()},
      {"Roblox", RobloxFoilTemplate()},
      {"Skull", SkullFoilTemplate()},
      {"Robo", RoboFoilTemplate()},
      {"RoboAnimation", RoboAnimationFoilTemplate()},
      {"Dragon", DragonFoilTemplate()},
  };
}

}  // namespace eggshelf
