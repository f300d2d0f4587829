/*
 * Follows an asset reference from its preload, through a finished or failed load, to the fetch
 * that hands out the value. The tests write a bundle under the reference's key, start a load and
 * run frames to let it end. Handle, status and listeners are all reached through the reference, so
 * equal references must lead to the same load.
 */
#include "game/loading/asset_load_utility.h"

#include "support/bundle_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Loads = AssetLoadUtility;

class AssetLoadUtilityTest : public BundleTest {
 protected:
  const AssetRef<std::string> note{"texts/note"};
};

TEST_F(AssetLoadUtilityTest, APreloadStartsOnceAndTellsItsListeners) {
  WriteTextBundle(note.key(), "hello");
  EXPECT_FALSE(Loads::IsLoaded(note));
  const auto handle = Loads::PreloadAssetAsync(note);
  EXPECT_EQ(Loads::PreloadAssetAsync(note), handle);
  std::vector<LoadHandle> heard;
  // The listener joins after the load began and before it ended. It must be called once, although
  // the preload was asked for twice.
  Loads::AddOnCompleteAction(note, CreateNode("Listener"),
                             [&](LoadHandle done) { heard.push_back(done); });
  EXPECT_FALSE(Loads::IsLoaded(note));

  RunFrames(3);
  EXPECT_TRUE(Loads::IsLoaded(note));
  EXPECT_THAT(heard, ElementsAre(handle));
  EXPECT_EQ(*Loads::GetPreloadedAsset(note), "hello");
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(AssetLoadUtilityTest, FetchingTooEarlyWaitsAndWarnsOnce) {
  const AssetRef<std::string> letter("texts/letter");
  WriteTextBundle(note.key(), "hello");
  WriteTextBundle(letter.key(), "dear");
  Loads::PreloadAssetAsync(letter);
  // The first round loads both on the spot, one never started and one still under way. The second
  // round finds them ready and adds no warning.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(*Loads::GetPreloadedAsset(note), "hello");
    EXPECT_EQ(*Loads::GetPreloadedAsset(letter), "dear");
  }
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Asset note was not preloaded. Loading sync"),
                                    HasSubstr("letter, guid: texts/letter")));
}

TEST_F(AssetLoadUtilityTest, AFailedLoadEndsTheWaitButIsNoSuccess) {
  const auto handle = Loads::PreloadAssetAsync(note);
  RunFrames(1);
  EXPECT_TRUE(handle.IsDone());
  // Loaded means here that the wait is over, not that there is a value; the status tells the two
  // apart.
  EXPECT_TRUE(Loads::IsLoaded(note));
  EXPECT_EQ(Loads::GetStatus(note), Loads::LoadingStatus::FailedToLoad);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("note.bundle")));
  EXPECT_THAT([&] { Loads::GetPreloadedAsset(note); }, FailsSaying("texts/note"));

  WriteTextBundle(note.key(), "hello");
  // The reload replaces the failed outcome, and its result can be read without running a frame.
  EXPECT_EQ(*Loads::ReloadPreloadedAsset(note).Result(), "hello");
  EXPECT_EQ(Loads::GetStatus(note), Loads::LoadingStatus::Completed);
}

TEST_F(AssetLoadUtilityTest, TwoDifferentTemplatesCannotShareAName) {
  void (*const small)(Node*) = [](Node* root) { root->SetLocalScale(0.5f); };
  void (*const large)(Node*) = [](Node* root) { root->SetLocalScale(2); };
  const AssetRef<Template> blob({"Blob", small});
  // Both references hold the same name and the same function pointer, so they share one handle.
  EXPECT_EQ(Loads::PreloadAssetAsync(blob),
            Loads::PreloadAssetAsync(AssetRef<Template>({"Blob", small})));
  // One difference is enough for a refusal: another builder, or the same builder with an extra
  // list.
  for (const AssetRef<Template>& other :
       {AssetRef<Template>({"Blob", large}), AssetRef<Template>({"Blob", [](Node*) {}}),
        AssetRef<Template>({"Blob", small}, {"texts/note"})}) {
    EXPECT_THAT([&] { Loads::GetPreloadedAsset(other); }, FailsSaying("named \"Blob\""));
  }
}

TEST_F(AssetLoadUtilityTest, NamesFollowFromKeys) {
  // The folder is dropped and the # becomes an underscore.
  EXPECT_EQ(Loads::GetName(AssetRef<std::string>("stickers/beach#crab")), "beach_crab");
  EXPECT_EQ(Loads::GetName(AssetRef<Template>({"Blob", [](Node*) {}})), "Blob");
  EXPECT_EQ(Loads::GetName(AssetRef<Template>()), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not found")));
}

}  // namespace
}  // namespace eggshelf
