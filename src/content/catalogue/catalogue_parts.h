// What the rest of content supplies to the catalogue, each from a file in its own folder. Every
// referenced template needs a name of its own, and lists the bundles that it builds from.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/set_look.h"
#include "engine/assets/asset_ref.h"

namespace eggshelf {

class Material;
struct Sprite;

// For each set.
AssetRef<Template> EggTemplate(const SetLook& set);
/// Named exactly as the toy.
AssetRef<Template> ToyTemplate(const SetLook& set, const ToyLook& toy);
/// A wall orders its shelves by their templates' names; `position` is the set's in the catalogue.
AssetRef<Template> ShelfTemplate(const SetLook& set, int position);
AssetRef<Template> ProgressEggTemplate(const SetLook& set);
AssetRef<Template> DioramaTemplate(const SetLook& set);
/// As many as the set's foil variant paints with.
std::vector<std::shared_ptr<Material>> FoilMaterials(const SetLook& set);

// For each wall.
AssetRef<Template> RoomTemplate(const WallLook& wall);
AssetRef<Sprite> WallUnlockPicture(const WallLook& wall);
AssetRef<Template> BoardTemplate(const WallLook& wall);
std::shared_ptr<Material> MissingToyMaterial(const WallLook& wall);

// The variants, by the names that the sets use.
using VariantTable = std::map<std::string, AssetRef<Template>>;
VariantTable FoilVariants();
VariantTable CrashVariants();
VariantTable CapsuleVariants();

// The phases of a level, and its finish.
Template ChoicePhaseTemplate();
Template FoilPhaseTemplate();
Template CrashPhaseTemplate();
Template CapsulePhaseTemplate();
Template LinkPhaseTemplate();
Template StickerPhaseTemplate();
Template DuplicatePhaseTemplate();
Template LocationPhaseTemplate();
Template FinishShineTemplate();

}  // namespace eggshelf
