// What the templates of the crash variants have in common.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "game/phases/crash/crash_finale.h"

namespace eggshelf {

class EggSpot;
class PropCrashPhase;
class IntersectSphere;
class TapCrashPhase;

/// The played set's capsule on the stand, where the next phase takes it over, and the rays and
/// stars that greet it.
CrashFinale AddFinale(EggSpot& eggSpot);

/// Tells a `FirstSideTurn` when the front of the egg has been cleared.
IntersectSphere* AddFirstSideProbe(Node* root);
/// Gives it its view, stand, mask, pace and finale, and the probe that turns the egg if it `turns`.
void SetUpTapPhase(TapCrashPhase& phase, bool turns = true);

/// Gives it its view, mask and finale, and returns the stand for its prop.
Node* SetUpPropPhase(PropCrashPhase& phase);

/// Crumbs of the played set's chocolate, together with `flash` if there is one.
Template ChocolateHit(Template flash = {});

/// A variant's template with the bundles that every variant needs, and `needs` besides.
AssetRef<Template> CrashVariant(Template variant, std::vector<std::string> needs);

// The variants; each has its file here and its row in crash_variants.cpp.
AssetRef<Template> BeachCrashTemplate();
AssetRef<Template> HooverCrashTemplate();
AssetRef<Template> RobloxCrashTemplate();
AssetRef<Template> StandartCrashTemplate();
AssetRef<Template> HalloweenCrashTemplate();
AssetRef<Template> PhysalisCrashTemplate();
AssetRef<Template> PrizeCrashTemplate();
AssetRef<Template> PistolsCrashTemplate();
AssetRef<Template> RoboPistolsCrashTemplate();
AssetRef<Template> StaffCrashTemplate();
AssetRef<Template> SnowmanCrashTemplate();
AssetRef<Template> CrossbowsCrashTemplate();
AssetRef<Template> TNTCrashTemplate();
AssetRef<Template> SkullWebCrashTemplate();
AssetRef<Template> VoxelGunsCrashTemplate();
AssetRef<Template> LightningCrashTemplate();
AssetRef<Template> CatHandCrashTemplate();
AssetRef<Template> FrogsCrashTemplate();
AssetRef<Template> FrogsNestCrashTemplate();

}  // namespace eggshelf
