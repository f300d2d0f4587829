/*
 * Bakes small source folders and checks the reports and the bundles that come out. Each test
 * writes its sources, calls `Bake` and compares the counts or errors, so most steps build on the
 * bundles left by the step before. An extra baker for `.list` files makes includes easy to test.
 */
#include "bake/bake_folder.h"

#include "bake/bake_job.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "support/bundle_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A list holds the path of the one file that it includes.
void BakeList(BakeJob& job) { job.bundle.AddText("", job.Include(job.source())); }

class BakeFolderTest : public BundleTest {
 protected:
  // Added last, so that `bakers.back()` is this baker when a test changes its `codeHash`.
  BakeFolderTest() { bakers.push_back({".list", BakeList, "first version"}); }

  void Write(const std::string& path, const std::string& text) {
    WriteFile(options.assets / path, text);
  }
  BakeReport Bake() { return BakeFolder(options, bakers); }

  BakeOptions options{TempFolder() / "assets", TempFolder() / "bundles", {}, 2};
  std::vector<Baker> bakers = AllBakers();
};

TEST_F(BakeFolderTest, BakesAgainOnlyWhatHasChanged) {
  Write("plain.txt", "plain");
  Write("deep/a.list", "words.inc");
  Write("words.inc", "one");
  // Three files but two bakes: `words.inc` counts merely as an include of the list.
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(Bake().baked, 0);
  Write("plain.txt", "edited");
  EXPECT_EQ(Bake().baked, 1);
  // The list itself is unchanged; the new text of its include is enough to bake it again.
  Write("words.inc", "two");
  EXPECT_EQ(Bake().baked, 1);
  // A new hash touches just the `.list` baker's output, so `plain.txt` is not baked again.
  bakers.back().codeHash = "second version";
  EXPECT_EQ(Bake().baked, 1);
  WriteFile(FileOf("deep/a"), "damaged");
  EXPECT_EQ(Bake().baked, 1);
  std::filesystem::remove(options.assets / "plain.txt");
  EXPECT_EQ(Bake().removed, 1);
  EXPECT_THAT(AssetKeysUnder(""), ElementsAre("deep/a"));
  EXPECT_EQ(*Asset<std::string>("deep/a"), "two");
}

TEST_F(BakeFolderTest, TheCacheServesOnlyTheSameSourceWithTheSameIncludes) {
  options.cache = TempFolder() / "cache";
  Write("a.list", "words.inc");
  // The list has the same text both times, so the second bake shows that the cache also tells
  // includes apart.
  for (const char* words : {"one", "two"}) {
    Write("words.inc", words);
    EXPECT_EQ(Bake().baked, 1);
  }
  // Back to the first text: the current bundle says "two", so the result has to come from the
  // cache.
  Write("words.inc", "one");
  EXPECT_EQ(Bake().fromCache, 1);
  EXPECT_EQ(*Asset<std::string>("a"), "one");
}

TEST_F(BakeFolderTest, AFaultNamesItsFileAndFieldAndLeavesNoOldBundle) {
  Write("a.json", "{}");
  Write("e.json", "{}");
  // Leaves good bundles for `a` and `e`, so that the next bake has an old one of `a` to remove.
  Bake();
  Write("a.json", "{\n,}");
  Write("b.svg", "<svg>\n<g>\n</svg>");
  Write("c.svg", R"(<svg><svg id="panel" viewBox="0 0 8 8" data-border="5"/></svg>)");
  Write("d.list", "absent.inc");
  EXPECT_THAT(Bake().errors,
              ElementsAre(testing::ContainsRegex("a.json: .*line 2"), HasSubstr("b.svg: line 3"),
                          HasSubstr("c.svg: panel, data-border"), HasSubstr("absent.inc")));
  EXPECT_THAT(AssetKeysUnder(""), ElementsAre("e"));
  // `e.json` and `e.txt` differ only in their extension, which is not part of the key.
  Write("e.txt", "");
  EXPECT_THAT(Bake().errors, testing::Contains(HasSubstr("the same key")));
}

TEST_F(BakeFolderTest, AnSvgSetGivesUprightPicturesWithoutDarkFringes) {
  Write("paints.defs", R"(<svg><linearGradient id="red"><stop stop-color="red"/></linearGradient>
    </svg>)");
  Write("set.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"
      data-include="paints.defs">
    <svg id="top" data-border="1 0 2 1"><rect width="4" height="2" fill="url(#red)"/></svg>
    <svg id="full" x="9" data-scale="2"><rect width="4" height="4" fill="blue"/></svg>
  </svg>)svg");
  ASSERT_THAT(Bake().errors, testing::IsEmpty());

  const SpritePtr top = Asset<Sprite>("set#top");
  EXPECT_EQ(top->border, Vec4(1, 0, 2, 1));
  const std::vector<uint8_t> unpacked = top->texture->CopyPixels();
  const std::span pixels(unpacked);
  // Rows run from the bottom up. The rectangle fills the upper half, so the first pixel is clear
  // yet still red, which keeps dark edges out when colours are blended.
  EXPECT_THAT(pixels.first(4), ElementsAre(255, 0, 0, 0));
  EXPECT_THAT(pixels.last(4), ElementsAre(255, 0, 0, 255));
  // `data-scale` 2 doubles the texture to 8 pixels across, while the sprite keeps its size of 4.
  EXPECT_EQ(Asset<Sprite>("set#full")->size, Vec2(4));
  EXPECT_EQ(Asset<Texture>("set#full")->width, 8);
  const std::vector<uint8_t> full = Asset<Texture>("set#full")->CopyPixels();
  EXPECT_THAT(std::span(full).first(4), ElementsAre(0, 0, 255, 255));
}

}  // namespace
}  // namespace eggshelf
