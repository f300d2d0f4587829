// What the templates of the foil variants have in common.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/scene/template.h"
#include "game/phases/foil/egg_arrival.h"

namespace eggshelf {

/// The chosen egg glides in without a spin, as fast as the camera, and stands in for all that is
/// on the stand by now.
EggArrival SettlingArrival(Node* eggSpot, float scale, float settleSeconds);

/// A variant's template with the bundles that every variant needs, and `needs` besides.
AssetRef<Template> FoilVariant(Template variant, std::vector<std::string> needs);

// The variants; each has its file here and its row in foil_variants.cpp.
AssetRef<Template> SkullFoilTemplate();
AssetRef<Template> StandartFoilTemplate();
AssetRef<Template> HalloweenFoilTemplate();
AssetRef<Template> PhysalisFoilTemplate();
AssetRef<Template> PrizeFoilTemplate();
AssetRef<Template> ChristmassFoilTemplate();
AssetRef<Template> FrescaFoilTemplate();
AssetRef<Template> LozaFoilTemplate();
AssetRef<Template> LozaNestFoilTemplate();
AssetRef<Template> VoxelsFoilTemplate();
AssetRef<Template> RoboFoilTemplate();
AssetRef<Template> RoboAnimationFoilTemplate();
AssetRef<Template> DragonFoilTemplate();
AssetRef<Template> PacketFoilTemplate();
AssetRef<Template> PokeballFoilTemplate();
AssetRef<Template> RobloxFoilTemplate();

}  // namespace eggshelf
