/*
 * Spoils a copy of the catalogue's text and some models, then checks that InspectCatalogue names
 * each fault. The fixture links the baked bundles into the temporary folder and reads the
 * catalogue's texts from there. A test edits `text` or writes models first and calls Inspect last,
 * since that installs the catalogue which is inspected.
 */
#include "inspect/inspection.h"

#include "content/catalogue/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "support/bundle_test.h"

namespace eggshelf {
namespace {

using testing::HasSubstr;

// The real content, cut down to its first two sets. A test spoils some of it.
class InspectionTest : public BundleTest {
 protected:
  InspectionTest() {
    const FilePath baked = ProgramFolder().parent_path() / "bundles";
    for (const auto& file : std::filesystem::recursive_directory_iterator(baked)) {
      if (file.is_directory()) continue;
      const FilePath link = TempFolder() / "bundles" / file.path().lexically_relative(baked);
      create_directories(link.parent_path());
      // A link still leads to the real bundle, so a test should write its models under new keys.
      create_symlink(file.path(), link);
    }
    for (const char* key : {"sets/sets", "sets/walls", "sets/stickers"}) {
      text.Read(key, *Asset<std::string>(key));
    }
    text.sets.resize(2);
  }

  void WriteModel(const std::string& key, const Model& model) {
    BundleWriter bundle;
    bundle.AddModel("", model);
    WriteFile(FileOf(key), bundle.Finish());
  }

  std::vector<std::string> Inspect() {
    World::Current().Install<Catalogue>(text);
    return InspectCatalogue();
  }

  CatalogueText text;
};

TEST_F(InspectionTest, EveryFaultIsNamedWithItsSubject) {
  std::vector<ToyLook>& toys = text.sets[0].look.toys;
  // A copy, taken before the key it was loaded by is replaced below.
  const Model toy = *Asset<Model>(toys[0].model);
  Model heavy = toy;
  // Giving the light mesh every triangle of the full one takes it over its limit.
  for (ModelPiece& piece : heavy.pieces) piece.lightMesh = piece.mesh;
  WriteModel(toys[0].model = "toys/heavy", heavy);
  toys[1].model = "toys/heavy";
  toys[2].name = "EggMages";
  WriteModel("shelves/crowded", toy);
  WriteModel("dioramas/mages", toy);
  text.walls[1].name = "attic";
  text.stickerPacks[0].stickerInfos[0].sprite = "art/stickers/sweets#sprout";
  text.stickerPacks[1].stickerInfos.resize(5);

  const std::vector<std::string> faults = Inspect();
  // The first two faults come from cutting the content down to two sets. Other faults may be
  // listed as well, so each is looked for on its own.
  for (const char* fault :
       {"there are 2 sets, not 60", "no set of the type Pets", "toys/heavy: its light mesh has",
        "toys/heavy: another toy is called", "EggMages: another template has this name",
        "shelves/crowded: it has", "dioramas/mages has no spot", "Room_attic: ", "sweets#sprout",
        "fruit: it has 5 stickers"}) {
    EXPECT_THAT(faults, testing::Contains(HasSubstr(fault)));
  }
}

TEST_F(InspectionTest, EveryWrapperThatLacksAPictureIsNamed) {
  text.sets[0].look.emblem = "teapot";
  text.sets[1].look.print = "tartan";
  // Exactly these two, in the order of the sets: the count of sets, which the test above finds at
  // fault, must not be listed here.
  EXPECT_THAT(Inspect(), testing::ElementsAre(HasSubstr("teapot"), HasSubstr("tartan")));
}

}  // namespace
}  // namespace eggshelf
