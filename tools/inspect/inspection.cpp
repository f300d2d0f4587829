/*
 * Builds what the catalogue names and turns each failure into a line of text. Run first tries the
 * wrappers of all sets, then goes through rows, sets, walls, decorations and stickers. Checks
 * report by throwing, through Require or from the builders themselves, and Check catches the error
 * and files it under a subject. Most templates are built on an inactive bench where their hooks
 * stay silent, while the stage, the interface and the foil variants are also brought to life in
 * the scene. The sets of names last for the whole run, so duplicates are found across sets and
 * packs.
 */
#include "inspect/inspection.h"

#include <set>

#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/stage/stage.h"
#include "content/ui/interface.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/core/error.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/screens/stickers/sticker_container_widget.h"
#include "game/stickers/sticker_atlas.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

// A wall draws fifty toys and ten decorations in one frame. The baker aims at 1,000 for a toy.
constexpr size_t kMostLightTriangles = 1200;
constexpr size_t kMostDecorationTriangles = 600;
constexpr size_t kMostDecorationParts = 3;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  // The message is formatted only on failure, but the arguments are evaluated either way, so they
  // must be valid even when the condition holds.
  if (!holds) throw Error(fault, std::forward<Args>(args)...);
}

void RequireText(const std::string& key) {
  Require(QuorKit::hasLocalizedMessage(key), "the text {} is missing", key);
}

size_t Triangles(const Model& model, std::shared_ptr<const Mesh> ModelPiece::*mesh) {
  size_t count = 0;
  for (const ModelPiece& piece : model.pieces) {
    if (piece.*mesh) count += (piece.*mesh)->TriangleCount();
  }
  return count;
}

class Inspection {
 public:
  std::vector<std::string> Run() {
    Check("assets/sets", [&] {
      const Catalogue& catalogue = Service<Catalogue>();
      // This must come before the first Build, or the hooks of the templates would run.
      bench_->SetActive(false);
      // Wrappers take their pictures as soon as the collection is put together.
      for (const auto& set : catalogue.sets()) CheckWrapper(set.look);
      // The collection needs working wrappers. If one fails, the run ends here and reports the
      // wrappers alone.
      if (faults_.empty()) CheckCollection(catalogue);
    });
    return faults_;
  }

 private:
  /// One fault does not hide those of other subjects.
  void Check(const std::string& subject, const std::function<void()>& check) {
    // An error ends its own check at once, so one check reports at most one fault. Whatever should
    // be reported separately needs a Check of its own.
    try {
      check();
    } catch (const std::exception& fault) {
      faults_.push_back(subject + ": " + fault.what());
    }
  }

  /// No hook runs on the bench. A builder raises an error over whatever it lacks.
  void Build(const AssetRef<Template>& reference) {
    // The name is taken before the template is built, so a template that fails still blocks a
    // second one with the same key.
    Require(templateNames_.insert(reference.key()).second, "another template has this name");
    Instantiate(*Asset(reference), bench_);
  }
  void CheckTemplate(const AssetRef<Template>& reference) {
    Check(reference.key(), [&] { Build(reference); });
  }

  void CheckCollection(const Catalogue& catalogue) {
    // This and the building of the data, stage and interface have no Check of their own. An error
    // there reaches the one in Run and skips all that follows.
    Require(!catalogue.stickerPacks().empty(), "there is no sticker pack");
    const ModelSetData data = catalogue.BuildModelSetData();
    CheckRows(data);
    // These two are built outside the bench, as live parts of the scene, before the sets are gone
    // through.
    Instantiate({"Stage", BuildStage});
    Instantiate(InterfaceTemplate());
    for (const auto& set : data.modelSetList) CheckSet(set, catalogue.LookOf(set->setType));
    for (const ShelfKeeperView& wall : data.shelfKeeperViews) CheckWall(wall);
    for (const std::string& key : AssetKeysUnder("shelves")) CheckDecoration(key);
    CheckStickers(catalogue.stickerPacks());
  }

  void CheckWrapper(const SetLook& look) {
    // The materials are thrown away; making them is the test.
    Check(ToString(look.type), [&] { FoilMaterials(look); });
  }

  void CheckRows(const ModelSetData& data) {
    Check("assets/sets", [&] {
      const size_t sets = data.modelSetList.size();
      Require(sets == ModelSetData::DefaultSetsCount, "there are {} sets, not {}", sets,
              ModelSetData::DefaultSetsCount);
      Require(data.shelfKeeperViews.size() * ModelSetData::kSetsPerKeeper >= sets,
              "{} walls do not hold all the sets", data.shelfKeeperViews.size());
      Require(!data.shelfCombinations.empty(), "further walls have nothing to repeat");
    });
    // A look is asked for every type numbered below MonstersReskin except Unknown, not just for
    // the sets in the list. With a Check for each number, several gaps are all reported.
    for (int number = 0; number < static_cast<int>(ModelSetType::MonstersReskin); ++number) {
      const ModelSetType type{number};
      if (type == ModelSetType::Unknown) continue;
      Check("assets/sets", [&] { Service<Catalogue>().LookOf(type); });
    }
  }

  void CheckSet(const std::shared_ptr<ModelSet>& set, const SetLook& look) {
    for (const auto& toy : set->modelInfos) CheckTemplate(toy->modelTemplate);
    for (const ToyLook& toy : look.toys) CheckToy(toy);
    for (const auto& part :
         {set->eggTemplate, set->progressEggTemplate, set->shelfTemplate, DioramaTemplate(look)}) {
      CheckTemplate(part);
    }
    // Variants build for the chosen set, and the foil materials follow from the foil variant.
    GameStash::Get().set = set;
    const Catalogue& catalogue = Service<Catalogue>();
    for (const std::string& variant :
         {"foil_" + look.foil, "crash_" + look.crash, "capsule_" + look.capsule})
      CheckBanner(variant);
    CheckVariant(catalogue.foilLinks->LinkOf(look.type).foilPhaseReference, true);
    CheckVariant(catalogue.crashLinks->LinkOf(look.type).foilPhaseReference, false);
    CheckVariant(catalogue.capsuleLinks->LinkOf(look.type).foilPhaseReference, false);
  }

  // One name leads to both assets: "foil_star" needs the sprite "art/ui/variants#foil_star" and
  // the text "phase_foil_star".
  void CheckBanner(const std::string& variant) {
    Check("the banner " + variant, [&] {
      Asset<Sprite>("art/ui/variants#" + variant);
      RequireText("phase_" + variant);
    });
  }

  void CheckToy(const ToyLook& toy) {
    Check(toy.model, [&] {
      const auto model = Asset<Model>(toy.model);
      const std::string title = model->properties.Text("title");
      // Titles must differ across all sets, not only within one.
      Require(toyTitles_.insert(title).second, "another toy is called \"{}\"", title);
      const size_t light = Triangles(*model, &ModelPiece::lightMesh);
      // A count of 0 covers both a toy without light meshes and one whose light meshes are empty.
      Require(light > 0, "it needs a light mesh for its shelf");
      Require(
          light <= kMostLightTriangles,
          "its light mesh has {} triangles, and may have {}; mark thin or striped pieces `fine`",
          light, kMostLightTriangles);
    });
  }

  /// A foil variant that is initialized paints itself, and names a foil material that is missing.
  void CheckVariant(const AssetRef<Template>& variant, bool paintsWithFoil) {
    Check(variant.key(), [&] {
      const Template source = *Asset(variant);
      // Several sets may share a variant. Only its first use goes on, since Build would take a
      // second one for a duplicate name.
      if (!variants_.insert(variant.key()).second) return;
      Build(variant);
      // This second copy stands outside the bench, so it is live and can paint itself.
      if (paintsWithFoil) Instantiate(source)->Get<ILevelPhase>()->Initialize(FoilLevelPhase());
    });
  }

  void CheckWall(const ShelfKeeperView& wall) {
    CheckTemplate(wall.setRoomTemplate);
    CheckTemplate(wall.shelfObjectTemplate);
    Check("the wall " + wall.keeperName, [&] {
      // Sprite and texts share one check, so the first that is missing hides the others of this
      // wall.
      Asset(wall.unlockSprite);
      RequireText(wall.LocalozationKeyKeeper());
      RequireText(wall.LocalozationKeyUI());
    });
  }

  void CheckDecoration(const std::string& key) {
    Check(key, [&] {
      const auto model = Asset<Model>(key);
      // Pieces without a mesh only position others and do not count against the budget.
      const size_t parts = std::ranges::count_if(
          model->pieces, [](const ModelPiece& piece) { return piece.mesh != nullptr; });
      const size_t triangles = Triangles(*model, &ModelPiece::mesh);
      Require(parts <= kMostDecorationParts && triangles <= kMostDecorationTriangles,
              "it has {} parts and {} triangles, and may have {} and {}", parts, triangles,
              kMostDecorationParts, kMostDecorationTriangles);
    });
  }

  void CheckStickers(const std::vector<StickerSetData>& packs) {
    // Stickers are saved by name alone, without their pack, so one set of names serves all packs.
    std::set<std::string> names;
    for (const StickerSetData& pack : packs) {
      Check("the sticker pack " + pack.name, [&] {
        constexpr size_t kTiles = StickerContainerWidget::kTilesPerPack;
        const size_t count = pack.stickerInfos.size();
        Require(count == kTiles || count == kTiles + 1,
                "it has {} stickers; the tray takes {} and a glitter sticker", count, kTiles);
      });
      for (const StickerInfo& sticker : pack.stickerInfos) {
        Check("the sticker pack " + pack.name, [&] {
          Asset(sticker.sprite);
          if (sticker.glitterMap) Asset(sticker.glitterMap);
          const std::string name = AssetLoadUtility::GetName(sticker.sprite);
          Require(names.insert(name).second, "another sticker is saved as {}", name);
          // The name just inserted is already counted. Once the atlas is full, each further new
          // name is a fault, while a duplicate fails on the line before and takes no room.
          Require(names.size() <= StickerAtlas::kCapacity, "the atlas has no room for {}", name);
        });
      }
    }
  }

  // The bench is created together with the Inspection, so a world must exist by then.
  Ref<Node> bench_ = CreateNode("Bench");
  std::set<std::string> templateNames_;
  // Kept apart from templateNames_ because meeting a variant again is allowed, while meeting a
  // template again is a fault.
  std::set<std::string> variants_;
  std::set<std::string> toyTitles_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> InspectCatalogue() { return Inspection().Run(); }

}  // namespace eggshelf
