/*
 * Synthesises short sound recipes and measures the samples: pitch, length, level, repeatability
 * and the messages for faulty text. Render parses the recipe, synthesises its first sound in the
 * wanted variant and wraps the first result in a Heard, whose Hz gives the pitch.
 */
#include <gmock/gmock.h>

#include "bake/bake_job.h"
#include "bake/sound/synthesiser.h"
#include "engine/audio/listening.h"

namespace eggshelf {
namespace {

Heard Render(std::string_view recipe, int variant = 0) {
  return {Synthesise(ParseSoundRecipes(recipe).at(0), variant).at(0)};
}

TEST(SoundRecipeTest, NotesHaveTheirPitchLengthAndLevel) {
  // Four steps of half a second make two seconds, as the bar takes no time and a dash holds the
  // note before it. A4 thus fills the first second and E5 the last.
  const auto recipe = "sound a variants=2 climb=12 level=-20\n sine step=0.5\n notes A4 - | E5 -";
  const Signal samples = Render(recipe).samples;
  ASSERT_NEAR(samples.size(), 2 * kSynthRate, 0.03f * kSynthRate);
  EXPECT_NEAR((Heard{{samples.begin(), samples.begin() + kSynthRate}}.Hz()), 440, 2);
  EXPECT_NEAR((Heard{{samples.end() - kSynthRate, samples.end()}}.Hz()), 659, 15);
  // A level of -20 decibels is an amplitude of 10^(-20/20) = 0.1.
  EXPECT_NEAR(Loudest(samples, 0.1f), 0.1f, 0.005f);
  // A climb of 12 semitones puts the second variant an octave higher, which doubles its frequency.
  EXPECT_NEAR(Render(recipe, 1).Hz() / Render(recipe).Hz(), 2, 0.02f);
}

TEST(SoundRecipeTest, VariantsDifferButEachBakesTheSameEveryTime) {
  const auto recipe = "sound a variants=2 vary=0\n crackle decay=0.2";
  // The samples must match exactly, not nearly. Comparing inside EXPECT_TRUE also keeps a failure
  // from printing them.
  EXPECT_TRUE(Render(recipe, 1).samples == Render(recipe, 1).samples);
  EXPECT_FALSE(Render(recipe, 0).samples == Render(recipe, 1).samples);
}

TEST(SoundRecipeTest, AFaultNamesItsLineAndField) {
  // Blank lines count towards the line number. The last three faults name the sound instead of a
  // line.
  const std::pair<const char*, const char*> cases[] = {
      {"sound a\n sine decay=soon", "line 2, decay=soon: 'soon' is not a number"},
      {"sound a\n\n sine len=1 hz=440>0", "line 3, hz=440>0: 0 is not between"},
      {"sound a loudness=3", "line 1, loudness=3: a sound has no such field"},
      {"sound a\n tuba len=1", "line 2, tuba: no such timbre"},
      {"sound a\n sine\n notes C5 H5", "line 3, H5:"},
      {"sine len=1", "line 1, sine: comes before"},
      {"sound a\n sine", "sound a: sine needs len"},
      {"sound a", "sound a: has no layers"},
      {"sound a\n sine len=1 swell=0", "sound a: a layer is silent"}};
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Render(fault.first); },
                testing::ThrowsMessage<BakeError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace eggshelf
