#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eggshelf {

struct Timbre;

/// A value that glides through evenly spaced points in the course of a note.
struct Contour {
  std::vector<float> points;

  bool IsSet() const { return !points.empty(); }
  /// `t` runs from 0 to 1.
  float Linear(float t) const;
  /// Glides by equal ratios, which is how the ear hears pitch.
  float Geometric(float t) const;
};

/// A periodic waver of pitch or loudness.
struct Waver {
  float hz = 0;
  float depth = 0;
};

/// One written note. A chord is several notes on the same step.
struct ScoreNote {
  int step = 0;
  int steps = 1;
  float hz = 0;  ///< 0 keeps the layer's own pitch
  float strength = 1;
  int placeInChord = 0;
};

/// One timbre with its envelope, filters and timing. Times are seconds; docs/content.md explains
/// every field.
struct SoundLayer {
  const Timbre* timbre = nullptr;
  std::vector<float> at = {0};
  float length = 0;
  float attack = 0.001f;
  float decay = 0;
  float release = 0.01f;
  float gainDb = 0;
  float pan = 0;
  float drive = 0;
  Contour hz = {{440}};
  Contour swell;
  Contour lowPass;
  Contour highPass;
  Contour bandPass;
  float resonance = 0.7f;
  Waver vibrato;
  Waver tremolo;

  Contour grainRate = {{100}};
  float grainLength = 0.01f;
  float grainSpread = 1;  ///< octaves each way

  std::vector<ScoreNote> notes;
  int scoreSteps = 0;
  float step = 0.25f;
  float swing = 0;
  float strum = 0;
  int times = 1;
};

/// A sound as written in assets/sounds: layers that are mixed, put in a room and levelled.
struct SoundRecipe {
  std::string name;
  int variants = 1;
  float vary = 1;       ///< semitones between the lowest and the highest variant
  float climb = 0;      ///< semitones from each variant to the next, in place of `vary`
  float levelDb = -18;  ///< of the loudest tenth of a second
  float room = 0;       ///< share of reverberation
  float loop = 0;       ///< seconds; 0 for a sound that ends
  std::vector<SoundLayer> layers;
};

/// Reads every sound of a recipe file. Throws a `BakeError` naming the line and the field.
std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text);

}  // namespace eggshelf
