/*
 * Goes through the clips of the sound bundles and the theme music, and checks their loudness and
 * their ends. A clip that loops is judged by the step across its seam, another by how close to
 * silence it starts and stops.
 */
#include "content/feedback/sound_library.h"
#include "engine/assets/assets.h"
#include "engine/assets/audio_clip.h"
#include "engine/core/error.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using BakedSoundsTest = WorldTest;

void ExpectClean(const AudioClip& clip) {
  constexpr int kFaint = 40;
  std::vector<int16_t> samples = clip.samples;
  // A clip may hand out its samples through a reader instead of holding them, so the whole of it
  // is fetched first.
  if (clip.readSamples) {
    samples.resize(clip.SampleCount());
    clip.readSamples(0, samples);
  }
  EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(1500), testing::Lt(30000)));
  if (!clip.loops) {
    EXPECT_LT(std::abs(samples.front()), kFaint);
    EXPECT_LT(std::abs(samples.back()), kFaint);
    return;
  }
  // The step across the seam is no larger than the steps just after it.
  const size_t stride = clip.channels;
  // Channels are interleaved, so a stereo clip is compared two samples apart, left with left.
  // Starting from the faint level lets a very quiet opening pass with a step of up to 40.
  int usualStep = kFaint;
  for (size_t i = stride; i < 2000; ++i) {
    usualStep = std::max(usualStep, std::abs(samples[i] - samples[i - stride]));
  }
  EXPECT_LE(std::abs(samples.front() - samples[samples.size() - stride]), usualStep);
}

TEST_F(BakedSoundsTest, EveryClipIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
  auto bundles = AssetKeysUnder("sounds");
  ASSERT_FALSE(bundles.empty());
  bundles.push_back("music/theme");
  std::set<std::string> names;
  for (const std::string& bundle : bundles) {
    for (const std::string& name : AssetNames(bundle)) {
      SCOPED_TRACE(name);
      // Sounds are looked up by bare name, so a name may occur in one bundle only.
      EXPECT_TRUE(names.insert(name).second) << "is in two files";
      ExpectClean(*Asset<AudioClip>(bundle + "#" + name));
    }
  }
  EXPECT_THROW(SoundNamed("no_such_sound"), Error);
}

}  // namespace
}  // namespace eggshelf
