/*
 * Writes small bundles to disk and reads them back through the asset system. The tests cover what
 * survives the round trip, what stays in the file until it is needed, how long a loaded model
 * lives, and what damage to a file leads to. The last two use the loader's handles, which finish
 * over later frames or on worker threads.
 */
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/light_model.h"
#include "engine/assets/model.h"
#include "engine/render/mesh.h"
#include "support/bundle_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using AssetLoaderTest = BundleTest;

TEST_F(AssetLoaderTest, EntriesComeBackAsTheyWereWritten) {
  auto triangle = std::make_shared<Mesh>();
  triangle->positions = {kZero, kUp, {1.2345f, 0, 0}};
  triangle->normals.assign(3, Normalized(Vec3(1, -2, -3)));
  triangle->colors.assign(3, Rgb(0x804020));
  triangle->indices = {0, 1, 2};
  Model model;
  model.pieces.resize(2);
  // One mesh serves two pieces in different roles, to see that the sharing outlasts writing and
  // reading.
  model.pieces[0].mesh = model.pieces[1].lightMesh = triangle;
  model.pieces[1].name = "lid";
  model.pieces[1].parent = 0;
  model.pieces[1].neighbours = {0};
  model.pieces[1].properties.Set("hinge", Vec3(1, 2, 3.5f));
  BundleWriter bundle;
  bundle.AddModel("box", model);
  bundle.AddSound("creak", {.sampleRate = 8000, .loops = true, .samples = {1, -2, 3}});
  WriteFile(FileOf("props/box"), bundle.Finish());

  const auto read = Asset<Model>("props/box");
  // Without a name after the hash, the key means the entry called like the last part of its path.
  EXPECT_EQ(read, Asset<Model>("props/box#box"));
  const ModelPiece& lid = read->Piece("lid");
  EXPECT_EQ(lid.parent, 0);
  EXPECT_THAT(lid.neighbours, ElementsAre(0));
  EXPECT_EQ(lid.properties.Vector("hinge"), Vec3(1, 2, 3.5f));
  // The hinge is a vector, so asking for it as a number has to fail with the property's name.
  EXPECT_THAT([&] { lid.properties.Number("hinge"); }, FailsSaying("hinge"));
  EXPECT_EQ(lid.mesh, nullptr);
  ASSERT_EQ(lid.lightMesh, read->pieces[0].mesh);
  EXPECT_EQ(lid.lightMesh->positions, triangle->positions);
  EXPECT_EQ(lid.lightMesh->indices, triangle->indices);
  // The bounds were not filled in above, so they must come from the positions, which return
  // exactly. Normals may be slightly off, hence the tolerance on the next line.
  EXPECT_EQ(lid.lightMesh->bounds.max.x, 1.2345f);
  EXPECT_THAT(lid.lightMesh->normals[2], IsNear(triangle->normals[2], 0.003f));
  EXPECT_EQ(lid.lightMesh->colors, triangle->colors);
  EXPECT_THAT(Asset<AudioClip>("props/box#creak")->samples, ElementsAre(1, -2, 3));
  EXPECT_THAT(AssetNames("props/box"), ElementsAre("box", "creak"));
  EXPECT_THAT(AssetKeysUnder("props"), ElementsAre("props/box"));
  EXPECT_THAT([] { Asset<Model>("props/box#creak"); }, FailsSaying("props/box#creak"));
}

TEST_F(AssetLoaderTest, ALongSoundStaysInItsFileAndIsReadFromThereAsItPlays) {
  AudioClip tune{.channels = 2};
  // Thirty seconds of stereo at 44100 a second, 2646000 samples. The values climb by 7 and wrap
  // around: sample 4681 is 32767 and the next one -32762. Neighbours therefore differ, and reading
  // from a wrong offset would show.
  for (int i = 0; i < 30 * 44100 * 2; ++i) tune.samples.push_back(int16_t(i * 7));
  BundleWriter bundle;
  bundle.AddSound("tune", tune);
  bundle.AddSound("blip", {.samples = {4, 5}});
  WriteFile(FileOf("music/theme"), bundle.Finish());

  const auto read = Asset<AudioClip>("music/theme#tune");
  EXPECT_TRUE(read->samples.empty());
  EXPECT_EQ(read->SampleCount(), tune.samples.size());
  std::vector<int16_t> stretch(5);
  // The odd offset starts on the second channel, in the middle of a stereo pair.
  read->readSamples(1'000'001, stretch);
  EXPECT_THAT(stretch, testing::ElementsAreArray(&tune.samples[1'000'001], 5));
  EXPECT_THAT(Asset<AudioClip>("music/theme#blip")->samples, ElementsAre(4, 5));

  // A file that has gone gives silence, and says so.
  std::filesystem::remove(FileOf("music/theme"));
  // The buffer still holds the stretch of music read before, so the zeros have to be written by
  // the failed read itself.
  read->readSamples(0, stretch);
  EXPECT_THAT(stretch, testing::Each(0));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot be read")));
}

TEST_F(AssetLoaderTest, AModelWithLightMeshesIsReadFromItsFileOnlyWhenItIsAskedFor) {
  auto triangle = std::make_shared<Mesh>();
  triangle->positions = {kZero, kUp, kRight};
  triangle->indices = {0, 1, 2};
  Model model;
  model.pieces.resize(1);
  model.pieces[0].mesh = triangle;
  // A copy and not the same mesh, so that the full and the light version can be told apart after
  // loading.
  model.pieces[0].lightMesh = std::make_shared<Mesh>(*triangle);
  BundleWriter bundle;
  bundle.AddText("note", "owl");
  bundle.AddModel("owl", model);
  const std::string whole = bundle.Finish();
  WriteFile(FileOf("toys/owl"), whole);
  EXPECT_EQ(*Asset<std::string>("toys/owl#note"), "owl");

  std::string changed = whole;
  // Changes a single bit near the end of the file. The note was read while the file was whole, so
  // the failure below shows that the model is fetched from disk only now.
  changed[changed.size() - 20] ^= 1;
  WriteFile(FileOf("toys/owl"), changed);
  EXPECT_THAT([] { Asset<LightModel>("toys/owl"); }, FailsSaying(FileOf("toys/owl")));
  WriteFile(FileOf("toys/owl"), whole);
  const auto light = Asset<LightModel>("toys/owl");
  // The light model leaves the full mesh out, even though the file holds it.
  EXPECT_EQ(light->pieces[0].mesh, nullptr);
  EXPECT_EQ(light->pieces[0].lightMesh->indices, triangle->indices);
  auto full = Asset<Model>("toys/owl");
  EXPECT_EQ(full->pieces[0].mesh->positions, triangle->positions);
  // While someone holds the model, asking again gives the same object.
  EXPECT_EQ(Asset<Model>("toys/owl"), full);
  // Once nothing holds it, it goes, and is unpacked again when it is next asked for.
  const std::weak_ptr<const Model> shown = std::exchange(full, nullptr);
  EXPECT_TRUE(shown.expired());
  EXPECT_EQ(Asset<Model>("toys/owl")->pieces[0].mesh->positions, triangle->positions);
}

TEST_F(AssetLoaderTest, AMissingOrDamagedBundleIsAnErrorThatNamesItsFile) {
  const auto fetch = [] { return *Asset<std::string>("note"); };
  EXPECT_THAT(fetch, FailsSaying(FileOf("note")));

  WriteTextBundle("note", "hello");
  const std::string whole = ReadFile(FileOf("note"));
  // Tries each byte in turn, once with its lowest bit flipped and once with the file cut off just
  // before it. At index 0 the cut leaves an empty file.
  for (size_t i = 0; i < whole.size(); ++i) {
    std::string flipped = whole;
    flipped[i] ^= 1;
    for (const std::string& damaged : {flipped, whole.substr(0, i)}) {
      WriteFile(FileOf("note"), damaged);
      EXPECT_THAT(fetch, FailsSaying(FileOf("note")));
    }
  }
  // Once the file is whole again it loads, so the earlier failures must not be remembered.
  WriteFile(FileOf("note"), whole);
  EXPECT_EQ(fetch(), "hello");
}

TEST_F(AssetLoaderTest, ATemplateIsLoadedOnTheFrameAfterItsBundlesWereAskedFor) {
  WriteTextBundle("a", "first");
  WriteTextBundle("b", "second");
  const AssetRef<Template> sign({"Sign", [](Node*) {}}, {"a", "b"});
  const AssetHandle<Template> handle = Service<AssetLoader>().Load(sign);
  // Loading must not finish inside the call; one frame later it has to be done.
  EXPECT_FALSE(handle.IsDone());
  RunFrames(1);
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Result()->name, "Sign");

  // With its file gone, the text can only come from memory, which shows that the template's load
  // brought in this bundle too.
  std::filesystem::remove(FileOf("b"));
  EXPECT_EQ(*Asset<std::string>("b"), "second");
}

TEST_F(AssetLoaderTest, WorkersFinishEveryLoadEvenWhenEachFileExceedsTheBudget) {
  AssetLoader& loader = Service<AssetLoader>();
  loader.isRepeatable = false;
  loader.SetPriority(LoadingPriority::High);
  // Each text has 5000 characters, so no file fits the budget. A load over the budget must still
  // get its turn, or the queue would stand still.
  loader.SetMemoryBudget(1);
  std::vector<AssetHandle<std::string>> handles;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    WriteTextBundle({letter}, std::string(5000, letter));
    handles.push_back(loader.Load(AssetRef<std::string>(std::string{letter})));
  }
  // Asks for the last of the 26 before a single frame has run, so the result has to arrive without
  // the frame loop's help.
  EXPECT_EQ(handles.back().Result()->back(), 'z');
  const auto allDone = [&] {
    // Gives the worker threads real time between frames, which could otherwise pass too quickly.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::ranges::all_of(handles, &LoadHandle::IsDone);
  };
  ASSERT_TRUE(RunUntil(allDone, 500));
  // The third handle must hold the third letter, so results are not mixed up between handles.
  EXPECT_EQ(handles[2].Result()->back(), 'c');
}

}  // namespace
}  // namespace eggshelf
