/*
 * Renders each layer of a recipe on its own, brings it to a common loudness, and pans it into one
 * or two channels. The channels then get their room, lose their rumble, and are folded into a loop
 * if the recipe has one. Level follows and, for sounds that don't loop, Trim, whose threshold is
 * absolute and so means something only after levelling. One Dice passes through the layers in
 * order, so what an earlier layer draws affects the later ones.
 */
#include "bake/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/bake_job.h"
#include "bake/sound/note_renderer.h"

namespace eggshelf {
namespace {

constexpr float kSeamSeconds = 0.2f;
constexpr float kLayerWindow = 0.03f;
constexpr float kLevelWindow = 0.1f;

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

// The name and variant alone decide the seed. Unsigned overflow simply wraps. "ab" with variant 1
// gives 1 * 31 + 97 = 128, then 128 * 31 + 98 = 4066.
uint32_t Seed(const SoundRecipe& recipe, int variant) {
  uint32_t seed = uint32_t(variant);
  for (char letter : recipe.name) seed = seed * 31 + uint32_t(letter);
  return seed;
}

float Transposition(const SoundRecipe& recipe, int variant) {
  // A climb of 2 semitones puts variant 3 six semitones up, a factor of 1.41.
  if (recipe.climb != 0) return std::exp2(recipe.climb * float(variant) / 12);
  // A lone variant would divide zero by zero below.
  if (recipe.variants == 1) return 1;
  // Spreads the variants evenly about the written pitch: with vary 2 and five variants, the first
  // is a semitone down, the third unchanged and the last a semitone up.
  return std::exp2(recipe.vary * (float(variant) / float(recipe.variants - 1) - 0.5f) / 12);
}

/// Plays the layer's score, or its single note, once from each of its starts.
Signal RenderLayer(const SoundLayer& layer, float loop, float transposition, Dice& dice) {
  NoteShape shape = {.seconds = layer.length > 0 ? layer.length : layer.decay,
                     .pitch = transposition,
                     .colour = transposition};
  // With no length, decay or score, the layer sounds for the whole loop and 0.2 s more, which Wrap
  // folds back onto the start.
  if (shape.seconds == 0 && layer.notes.empty()) {
    shape.seconds = loop + kSeamSeconds;
    shape.seam = kSeamSeconds;
  }
  Signal phrase = layer.notes.empty() ? RenderNote(layer, shape, dice) : Signal();
  for (int round = 0; round < layer.times; ++round) {
    for (const ScoreNote& note : layer.notes) {
      NoteShape played = shape;
      if (played.seconds == 0) played.seconds = float(note.steps) * layer.step;
      if (note.hz > 0) played.pitch *= note.hz / layer.hz.points.front();
      // Counted across rounds, so an odd scoreSteps swaps the swung and the straight notes every
      // round.
      const int step = round * layer.scoreSteps + note.step;
      // Odd steps come late: step 3 with swing 0.2 and 0.1 s steps starts at 0.32 s.
      const float start = (float(step) + float(step % 2) * layer.swing) * layer.step +
                          float(note.placeInChord) * layer.strum;
      const float touch = 1 - 0.15f * dice.Unit();  // nobody plays two notes alike
      MixInto(phrase, RenderNote(layer, played, dice), SampleCount(start), note.strength * touch);
    }
  }
  Signal signal;
  for (float start : layer.at) MixInto(signal, phrase, SampleCount(start), 1);
  return signal;
}

std::vector<Signal> MixLayers(const SoundRecipe& recipe, int variant) {
  const bool isStereo = std::ranges::any_of(recipe.layers, [](auto& l) { return l.pan != 0; });
  std::vector<Signal> channels(isStereo ? 2 : 1);
  Dice dice(Seed(recipe, variant));
  for (const SoundLayer& layer : recipe.layers) {
    const Signal signal = RenderLayer(layer, recipe.loop, Transposition(recipe, variant), dice);
    // Layers are made equally loud first, so that `gain` means the same behind any filter.
    const float loudness = Loudest(signal, kLayerWindow);
    if (loudness == 0) throw BakeError("sound " + recipe.name + ": a layer is silent");
    const float gain = FromDecibels(layer.gainDb) / loudness;
    // Pan -1 gives angle 0, all left; 0 gives 0.707 to each side; 1 gives all right. The squares
    // add up to 1, so power stays even. A mono mix is scaled by 0.707 throughout, which Level
    // makes up for.
    const float angle = (layer.pan + 1) * std::numbers::pi_v<float> / 4;
    MixInto(channels[0], signal, 0, gain * std::cos(angle));
    if (isStereo) MixInto(channels[1], signal, 0, gain * std::sin(angle));
  }
  return channels;
}

void RemoveBelow(Signal& signal, float hz) {
  SweptFilter filter(hz, 0.7f);
  for (float& sample : signal) sample = filter.Step(sample).high;
}

/// What rings on past the end of a loop is heard at its start.
void Wrap(Signal& signal, size_t length) {
  // The modulo lets a tail longer than the loop go round more than once: with length 4, sample 9
  // lands on 1.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

/// Rounds off the few peaks of a sharp attack that would otherwise clip.
float Limit(float sample) {
  constexpr float kKnee = 0.5f;
  constexpr float kHeadroom = 0.35f;
  // The curve leaves the knee with slope 1, so there is no kink, and it never exceeds 0.85. A
  // sample of 1.0 becomes about 0.81.
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

void Level(std::vector<Signal>& channels, float levelDb) {
  constexpr float kBarelyHeardHz = 120;
  float loudness = 0;
  // Copied on purpose: the low end is removed only for measuring. The louder channel sets one gain
  // for both, which keeps the stereo balance.
  for (Signal heard : channels) {
    RemoveBelow(heard, kBarelyHeardHz);
    loudness = std::max(loudness, Loudest(heard, kLevelWindow));
  }
  const float gain = FromDecibels(levelDb) / loudness;
  for (Signal& channel : channels) {
    for (float& sample : channel) sample = Limit(sample * gain);
  }
}

/// Cuts the inaudible tail, which would keep a pooled source busy for nothing.
void Trim(std::vector<Signal>& channels) {
  constexpr float kInaudible = 0.002f;
  const size_t fade = SampleCount(0.02f);
  // Shared by the channels, so that both are cut to the same length.
  size_t audible = 0;
  for (const Signal& channel : channels) {
    for (size_t i = audible; i < channel.size(); ++i) {
      if (std::abs(channel[i]) > kInaudible) audible = i;
    }
  }
  for (Signal& channel : channels) {
    channel.resize(audible + fade);
    // Runs backwards from the last sample, which is multiplied by 0 and so ends the sound at zero.
    for (size_t i = 0; i < fade; ++i) channel[channel.size() - 1 - i] *= float(i) / float(fade);
  }
}

}  // namespace

std::vector<Signal> Synthesise(const SoundRecipe& recipe, int variant) {
  constexpr float kRumbleHz = 30;
  constexpr float kRingOutSeconds = 0.1f;
  std::vector<Signal> channels = MixLayers(recipe, variant);
  for (size_t i = 0; i < channels.size(); ++i) {
    // Added before the room and the filter, so that their tails have samples to ring in and Wrap
    // can fold those back too.
    channels[i].resize(channels[i].size() + SampleCount(kRingOutSeconds));
    if (recipe.room > 0) AddRoom(channels[i], recipe.room, int(i));
    RemoveBelow(channels[i], kRumbleHz);
    if (recipe.loop > 0) Wrap(channels[i], SampleCount(recipe.loop));
  }
  Level(channels, recipe.levelDb);
  if (recipe.loop == 0) Trim(channels);
  return channels;
}

}  // namespace eggshelf
