/*
 * Bakes each variant of each parsed recipe into a 16-bit clip, which is marked as looping when the
 * recipe has a loop length.
 */
#include "bake/sound/sound_baker.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/bake_job.h"
#include "bake/sound/synthesiser.h"
#include "engine/assets/audio_clip.h"

namespace eggshelf {
namespace {

// Interleaves the channels, sample 0 of each before sample 1. There must be at least one channel,
// all equally long, with samples from -1 to 1; 1 becomes 32767.
AudioClip ToClip(const std::vector<Signal>& channels, bool loops) {
  constexpr float kFullScale = 32767;
  AudioClip clip = {.sampleRate = kSynthRate, .channels = int(channels.size())};
  clip.loops = loops;
  for (size_t i = 0; i < channels.front().size(); ++i) {
    for (const Signal& channel : channels) {
      clip.samples.push_back(int16_t(std::lround(channel[i] * kFullScale)));
    }
  }
  return clip;
}

}  // namespace

void BakeSounds(BakeJob& job) {
  for (const SoundRecipe& recipe : ParseSoundRecipes(job.source())) {
    for (int variant = 0; variant < recipe.variants; ++variant) {
      job.bundle.AddSound(fmt::format("{}/{}", recipe.name, variant),
                          ToClip(Synthesise(recipe, variant), recipe.loop > 0));
    }
  }
}

}  // namespace eggshelf
