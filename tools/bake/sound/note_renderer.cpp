#include "bake/sound/note_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/timbre.h"

namespace eggshelf {
namespace {

using Kind = Timbre::Kind;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.f / kSynthRate;
constexpr float kHighestPartial = 17000;
constexpr float kDecayRate = 4.6f;  // e-foldings in a `decay`: 40 dB

float Wave(double cycles) { return std::sin(kTurn * float(cycles - std::floor(cycles))); }

float Seconds(size_t sample) { return float(sample) * kSampleSeconds; }

/// How far contours have come. In a loop they start over at the seam.
float Progress(const NoteShape& note, size_t sample) {
  const float progress = Seconds(sample) / (note.seconds - note.seam);
  return note.seam > 0 && progress > 1 ? progress - 1 : progress;
}

/// A ramp whose drop is rounded over two samples, so that it does not alias.
float Saw(double cycles, float cyclesPerSample) {
  const float phase = float(cycles - std::floor(cycles));
  const float after = std::max(0.f, 1 - phase / cyclesPerSample);
  const float before = std::max(0.f, 1 - (1 - phase) / cyclesPerSample);
  return 2 * phase - 1 + after * after - before * before;
}

float Oscillate(const Timbre& timbre, double cycles, float hz, float time) {
  const float stride = hz * kSampleSeconds;
  if (timbre.kind == Kind::Saw) return Saw(cycles, stride);
  if (timbre.kind == Kind::Square) return Saw(cycles, stride) - Saw(cycles + 0.5, stride);
  constexpr float kDiedAway = 9;  // e-foldings
  float sum = 0;
  for (const Timbre::Partial& partial : timbre.partials) {
    const float faded = partial.damping * time;
    if (hz * partial.ratio > kHighestPartial || faded > kDiedAway) continue;
    sum += partial.strength * std::exp(-faded) * Wave(cycles * partial.ratio);
  }
  return sum;
}

Signal Tone(const SoundLayer& layer, const NoteShape& note) {
  Signal signal(SampleCount(note.seconds));
  double cycles = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    float hz = layer.hz.Geometric(Progress(note, i)) * note.pitch;
    if (layer.vibrato.depth > 0) {
      const float widest = std::exp2(layer.vibrato.depth / 12) - 1;
      hz *= 1 + std::min(widest, 0.9f) * Wave(layer.vibrato.hz * Seconds(i));
    }
    signal[i] = Oscillate(*layer.timbre, cycles, hz, Seconds(i));
    cycles += double(hz) / kSynthRate;
  }
  return signal;
}

Signal Noise(const NoteShape& note, Dice& dice) {
  Signal signal(SampleCount(note.seconds));
  for (float& sample : signal) sample = dice.Signed();
  return signal;
}

/// The nearest note of the C major pentatonic scale, which goes with all the music.
float InKey(float hz) {
  constexpr float kMiddleC = 261.63f;
  constexpr float kDegrees[] = {0, 2, 4, 7, 9};
  const float octaves = std::log2(hz / kMiddleC);
  const float whole = std::floor(octaves);
  return kMiddleC * std::exp2(whole + kDegrees[std::min(int((octaves - whole) * 5), 4)] / 12);
}

/// A fracture is a burst of noise far shorter than the ringing that it sets off in the material.
Signal Fracture(float hz, float seconds, Dice& dice) {
  Signal grain(SampleCount(seconds));
  SweptFilter body(hz, std::clamp(hz * seconds * 0.3f, 0.8f, 40.f));
  for (size_t i = 0; i < grain.size(); ++i) {
    const float t = float(i) / float(grain.size());
    grain[i] = body.Step(dice.Signed() * std::exp(-14 * t)).band * (1 - t);
  }
  return grain;
}

/// A dying sine whose pitch rises by the share `rise`, as a bubble's does on nearing the surface.
Signal Ping(float hz, float seconds, float rise) {
  constexpr float kOnsetSamples = 30;
  Signal grain(SampleCount(seconds));
  for (size_t i = 0; i < grain.size(); ++i) {
    const float t = float(i) / float(grain.size());
    const float envelope = std::min(1.f, float(i) / kOnsetSamples) * std::exp(-4 * t) * (1 - t);
    grain[i] = Wave(hz * Seconds(i) * (1 + rise * t / 2)) * envelope;
  }
  return grain;
}

Signal Grain(const SoundLayer& layer, float centreHz, Dice& dice) {
  const float hz =
      std::min(centreHz * std::exp2(layer.grainSpread * dice.Signed()), kHighestPartial);
  const float seconds = layer.grainLength * std::exp2(0.7f * dice.Signed());
  if (layer.timbre->kind == Kind::Crackle) return Fracture(hz, seconds, dice);
  if (layer.timbre->kind == Kind::Bubbles) return Ping(hz, seconds, 0.4f + dice.Unit());
  return Ping(InKey(hz), seconds, 0);
}

Signal Shower(const SoundLayer& layer, const NoteShape& note, Dice& dice) {
  Signal signal(SampleCount(note.seconds));
  const size_t count = signal.size();
  // The first grain comes at once and at full strength: the sound must answer the touch.
  for (size_t start = 0; start < count;) {
    const float progress = Progress(note, start);
    // A few loud grains among many faint ones is what makes breaking sound real.
    const float strength = start == 0 ? 1 : 0.12f + 0.88f * std::pow(dice.Unit(), 2.5f);
    MixInto(signal, Grain(layer, layer.hz.Geometric(progress) * note.pitch, dice), start, strength);
    const float gap = 0.25f - 0.75f * std::log(1 - dice.Unit());
    start += 1 + SampleCount(gap / layer.grainRate.Geometric(progress));
  }
  signal.resize(count);
  return signal;
}

void Filter(Signal& signal, const Contour& hz, float resonance, const NoteShape& note,
            float SweptFilter::Outputs::*output) {
  if (!hz.IsSet()) return;
  SweptFilter filter(hz.points.front(), resonance);
  for (size_t i = 0; i < signal.size(); ++i) {
    filter.Tune(hz.Geometric(Progress(note, i)) * note.colour);
    signal[i] = filter.Step(signal[i]).*output;
  }
}

float Fade(const SoundLayer& layer, const NoteShape& note, size_t sample, size_t count) {
  const float in = Seconds(sample);
  const float out = Seconds(count - 1 - sample);
  if (note.seam == 0) {
    return std::min(1.f, in / layer.attack) * std::min(1.f, out / layer.release);
  }
  // Across the seam tones add up in amplitude, but unrelated noises in power.
  const float fade = std::min({1.f, in / note.seam, out / note.seam});
  const bool isRandom = layer.timbre->kind == Kind::Noise || layer.timbre->IsGrainy();
  return isRandom ? std::sin(fade * kTurn / 4) : fade;
}

void Envelop(Signal& signal, const SoundLayer& layer, const NoteShape& note) {
  for (size_t i = 0; i < signal.size(); ++i) {
    float gain = Fade(layer, note, i, signal.size());
    if (layer.decay > 0) gain *= std::exp(-kDecayRate * Seconds(i) / layer.decay);
    if (layer.swell.IsSet()) gain *= layer.swell.Linear(Progress(note, i));
    if (layer.tremolo.depth > 0) {
      gain *= 1 - layer.tremolo.depth * (0.5f - 0.5f * Wave(layer.tremolo.hz * Seconds(i)));
    }
    signal[i] *= gain;
  }
}

}  // namespace

Signal RenderNote(const SoundLayer& layer, const NoteShape& note, Dice& dice) {
  Signal signal = layer.timbre->IsGrainy()            ? Shower(layer, note, dice)
                  : layer.timbre->kind == Kind::Noise ? Noise(note, dice)
                                                      : Tone(layer, note);
  if (layer.drive > 0) {
    for (float& sample : signal) sample = std::tanh(sample * layer.drive);
  }
  constexpr float kFlat = 0.7f;
  Filter(signal, layer.highPass, kFlat, note, &SweptFilter::Outputs::high);
  Filter(signal, layer.bandPass, layer.resonance, note, &SweptFilter::Outputs::band);
  Filter(signal, layer.lowPass, layer.bandPass.IsSet() ? kFlat : layer.resonance, note,
         &SweptFilter::Outputs::low);
  Envelop(signal, layer, note);
  return signal;
}

}  // namespace eggshelf
