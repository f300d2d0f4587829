/*
 * Turns the parsed catalogue text into the objects that the game plays from. The constructor
 * builds the links from sets to phase variants, so a wrong variant name fails there, while sets,
 * walls and the level are built only when AddManagers or BuildModelSetData is called. Most data is
 * looked up by set type or by position in the authored order, so that order matters throughout.
 */
#include "content/catalogue/catalogue.h"

#include <fmt/ranges.h>

#include <ranges>

#include "content/catalogue/catalogue_parts.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/collection/model_set_system.h"
#include "game/flow/database.h"
#include "game/save/game_stash.h"

namespace eggshelf {
namespace {

CatalogueText ReadBakedText() {
  CatalogueText text;
  // Read checks all sets gathered so far at the end of each call, so a set must be complete within
  // the file that begins it.
  for (const std::string key : {"sets/sets", "sets/walls", "sets/stickers"}) {
    text.Read("assets/" + key, *Asset<std::string>(key));
  }
  return text;
}

// Entries are appended, so the order of the calls is the order of the level's phases. An empty
// template is refused here, while the level is being built.
template <class Kind>
void AddPhase(LevelData& level, Template phase, bool isInWidget = true) {
  if (!phase) throw Error("a phase of the level has no template");
  auto entry = std::make_shared<Kind>();
  entry->phase = std::move(phase);
  entry->isInWidget = isInWidget;
  level.levelPhases.push_back(entry);
}

// The member pointer chooses which variant name of a look is read, so one function serves foil,
// crash and capsule. Each set yields one link, and several sets may share a variant.
template <class Variant>
auto BuildLinks(const CatalogueText& text, const VariantTable& variants,
                std::string SetLook::*name) {
  auto links = std::make_shared<PhaseLinksData<Variant>>();
  for (const CatalogueText::Set& set : text.sets) {
    const auto variant = variants.find(set.look.*name);
    if (variant == variants.end()) {
      throw Error("the set {} names the variant \"{}\"; there are {}", ToString(set.look.type),
                  set.look.*name, fmt::join(variants | std::views::keys, ", "));
    }
    links->phases.emplace_back(set.look.type, variant->second);
  }
  return links;
}

std::shared_ptr<ModelSet> BuildSet(const CatalogueText::Set& source, int position) {
  const SetLook& look = source.look;
  auto set = std::make_shared<ModelSet>();
  set->setType = look.type;
  // A type that is its own base is an original set.
  set->isReskin = BaseTypeOf(look.type) != look.type;
  set->eggTemplate = EggTemplate(look);
  set->shelfTemplate = ShelfTemplate(look, position);
  set->progressEggTemplate = ProgressEggTemplate(look);
  set->foilMaterials = FoilMaterials(look);
  set->epicChanceData = source.chances;
  for (const ToyLook& toy : look.toys) {
    // Which toy counts as epic is for the remote configuration to say.
    set->modelInfos.push_back(
        std::make_shared<ModelInfo>(ModelInfo{ToyTemplate(look, toy), false, toy.fightStar}));
  }
  // The order holds indexes from 0, so {2, 0} lists the third toy and then the first. Both lists
  // share the same ModelInfo objects, so a change to one of them is seen through either. Read
  // makes sure that the indexes are within the set.
  for (const int toy : source.order) set->levelModelInfos.push_back(set->modelInfos[toy]);
  return set;
}

// Every level has the same phases; the chosen egg makes the difference.
std::shared_ptr<const LevelData> BuildLevel() {
  auto level = std::make_shared<LevelData>();
  AddPhase<ChoiceLevelPhase>(*level, ChoicePhaseTemplate());
  AddPhase<FoilLevelPhase>(*level, FoilPhaseTemplate());
  AddPhase<CrashLevelPhase>(*level, CrashPhaseTemplate());
  AddPhase<CapsuleLevelPhase>(*level, CapsulePhaseTemplate());
  AddPhase<LinkLevelPhase>(*level, LinkPhaseTemplate());
  AddPhase<StickerLevelPhase>(*level, StickerPhaseTemplate());
  AddPhase<LevelPhase>(*level, DuplicatePhaseTemplate(), /*isInWidget=*/false);
  AddPhase<LocationLevelPhase>(*level, LocationPhaseTemplate());
  return level;
}

StickersCollectionData CollectStickers(const std::vector<StickerSetData>& packs) {
  StickersCollectionData collection;
  for (const StickerSetData& pack : packs) {
    for (const StickerInfo& sticker : pack.stickerInfos) {
      collection.stickerSprites.push_back(sticker.sprite);
      // Only glitter stickers add a map, so this list can be shorter than the sprites and the two
      // must not be matched by index.
      if (sticker.glitterMap) collection.epicSDFs.push_back(sticker.glitterMap);
    }
  }
  return collection;
}

}  // namespace

Catalogue::Catalogue() : Catalogue(ReadBakedText()) {}

// Members are initialised in the order of their declaration, and text_ comes last in the class.
// The links therefore read the parameter before it is moved from; declaring text_ earlier would
// leave them an emptied text.
Catalogue::Catalogue(CatalogueText text)
    : foilLinks(BuildLinks<IFoilPhase>(text, FoilVariants(), &SetLook::foil)),
      crashLinks(BuildLinks<ICrashPhase>(text, CrashVariants(), &SetLook::crash)),
      capsuleLinks(BuildLinks<ICapsulePhase>(text, CapsuleVariants(), &SetLook::capsule)),
      text_(std::move(text)) {}

// The reference points into text_, so it is valid as long as the catalogue is.
const SetLook& Catalogue::LookOf(ModelSetType type) const {
  for (const CatalogueText::Set& set : text_.sets) {
    if (set.look.type == type) return set.look;
  }
  throw Error("the catalogue has no set of the type {}", ToString(type));
}

ModelSetData Catalogue::BuildModelSetData() const {
  ModelSetData data;
  data.achieveLevels = text_.unlockLevels;
  data.shelfCombinations = text_.repeats;
  data.modelsToOpenKeeper = text_.toysPerWall;
  for (const WallLook& wall : text_.walls) {
    data.shelfKeeperViews.push_back({wall.name, WallUnlockPicture(wall), RoomTemplate(wall),
                                     BoardTemplate(wall), MissingToyMaterial(wall)});
  }
  for (const CatalogueText::Set& set : text_.sets) {
    const int position = static_cast<int>(data.modelSetList.size());
    // The position is the index that this set is about to take, and its unlock level has the same
    // index. With three levels, the fourth set has position 3 and is refused; spare levels are
    // allowed.
    if (position == std::ssize(text_.unlockLevels)) {
      throw Error("the set {} has no unlock level", ToString(set.look.type));
    }
    data.modelSetList.push_back(BuildSet(set, position));
    data.modelSetList.back()->achieveLevel = text_.unlockLevels[position];
  }
  return data;
}

void Catalogue::AddManagers(Node* parent) const {
  // The system outlives a reload of the scene, and keeps the order that its sets were given.
  if (!ModelSetSystem::Find()) {
    parent->AddChild("ModelSetSystem")->Add<ModelSetSystem>([&](ModelSetSystem& system) {
      system.modelSetData = BuildModelSetData();
      system.finalScreenShineTemplate = FinishShineTemplate();
      system.stickersCollection = CollectStickers(text_.stickerPacks);
      system.foilPhaseData = foilLinks;
      system.crashPhaseData = crashLinks;
      system.capsulePhase = capsuleLinks;
    });
  }
  // Unlike the system above, the database is added on every call.
  parent->AddChild("Database")->Add<Database>([&](Database& database) {
    DatabaseCollection& collection = database.databaseCollection;
    collection.levelDatabase.Datas = {BuildLevel()};
    for (const StickerSetData& pack : text_.stickerPacks) {
      // Each pack is copied into an object of its own, apart from the catalogue's text.
      collection.stickerSetsDatabase.Datas.push_back(std::make_shared<StickerSetData>(pack));
    }
  });
}

const SetLook& ChosenSetLook() {
  const Catalogue& catalogue = Service<Catalogue>();
  const auto& set = GameStash::Get().set;
  // Before a choice is made, the catalogue must hold at least one set for front() to be valid.
  return set ? catalogue.LookOf(set->setType) : catalogue.sets().front().look;
}

}  // namespace eggshelf
