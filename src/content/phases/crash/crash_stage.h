// What the templates of the crash variants have in common.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "game/phases/crash/crash_finale.h"
#include "game/phases/egg_by_set.h"

namespace eggshelf {

class EggSpot;

/// A place on the stand for the chocolate egg of whichever set is played.
EggBySet AddEggBySet(EggSpot& eggSpot);
/// The played set's capsule on the stand, where the next phase takes it over, and the rays and
/// stars that greet it.
CrashFinale AddFinale(EggSpot& eggSpot);

/// A variant's template with the bundles that every variant needs, and `needs` besides.
AssetRef<Template> CrashVariant(Template variant, std::vector<std::string> needs);

// The variants; each has its file here and its row in crash_variants.cpp.
AssetRef<Template> StandartCrashTemplate();

}  // namespace eggshelf
