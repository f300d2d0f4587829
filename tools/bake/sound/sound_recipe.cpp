/*
 * Reads recipe text line by line into SoundRecipe values and evaluates their contours. ReadLine
 * always extends the newest sound or its newest layer, so the order of lines carries meaning. The
 * small readers throw std::invalid_argument with just their own complaint; ReadWords puts the word
 * in front, and ParseSoundRecipes adds the line number and rethrows it as a BakeError.
 * CheckComplete runs last, because a layer's notes come on later lines than the layer.
 */
#include "bake/sound/sound_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "bake/bake_job.h"
#include "bake/sound/timbre.h"

namespace eggshelf {
namespace {

constexpr float kLongest = 300;  // seconds
constexpr float kLowestHz = 1;
constexpr float kHighestHz = 20000;
constexpr float kSoftStrength = 0.45f;

std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  // The added separator makes a trailing empty piece count: "a," gives "a" and "", and empty text
  // gives one empty piece. The result is thus never empty, and a missing number is reported
  // instead of skipped.
  std::istringstream stream(text + separator);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

float Number(std::string_view text, float min, float max) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "3s" is refused.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", text));
  }
  // Written as a negation so that "nan", which from_chars accepts, fails as well.
  if (!(value >= min && value <= max)) {
    throw std::invalid_argument(fmt::format("{} is not between {} and {}", text, min, max));
  }
  return value;
}

/// Hertz, or a note such as C5, F#4 or Bb3.
float Pitch(std::string_view text) {
  // A letter's index is its number of semitones above C, with spaces for the black keys: E is 4, F
  // is 5, A is 9.
  constexpr std::string_view kLetters = "C D EF G A B";
  constexpr float kSemitonesToA4 = 57;
  const size_t letter = text.size() < 2 ? kLetters.npos : kLetters.find(text[0]);
  if (letter == kLetters.npos) return Number(text, kLowestHz, kHighestHz);
  const int accidental = (text[1] == '#') - (text[1] == 'b');
  const float octave = Number(text.substr(accidental == 0 ? 1 : 2), 0, 9);
  // A4 is 4 * 12 + 9 = 57, so the exponent is 0 and the result 440. F#4 is 48 + 5 + 1 = 54, three
  // semitones lower, about 370 Hz.
  return 440 * std::exp2((octave * 12 + float(letter) + float(accidental) - kSemitonesToA4) / 12);
}

std::vector<float> Numbers(const std::string& text, char separator, float min, float max) {
  std::vector<float> numbers;
  for (const auto& piece : Pieces(text, separator)) numbers.push_back(Number(piece, min, max));
  return numbers;
}

Contour PitchContour(const std::string& text) {
  Contour contour;
  for (const auto& piece : Pieces(text, '>')) contour.points.push_back(Pitch(piece));
  return contour;
}

Waver ReadWaver(const std::string& text, float maxDepth) {
  const auto pieces = Pieces(text, ',');
  if (pieces.size() != 2) throw std::invalid_argument("expected rate,depth");
  return {Number(pieces[0], 0, kHighestHz), Number(pieces[1], 0, maxDepth)};
}

void SetField(SoundRecipe& sound, const std::string& key, const std::string& value) {
  // clang-format off
  if (key == "variants") sound.variants = int(Number(value, 1, 16));
  else if (key == "vary") sound.vary = Number(value, 0, 12);
  else if (key == "climb") sound.climb = Number(value, -12, 12);
  else if (key == "level") sound.levelDb = Number(value, -60, -6);
  else if (key == "room") sound.room = Number(value, 0, 1);
  else if (key == "loop") sound.loop = Number(value, 0.5f, kLongest);
  else throw std::invalid_argument("a sound has no such field");
  // clang-format on
}

// The lower limits matter to the rest of the code. `len` and `decay` can't be written as 0, so 0
// means that they are unset. Attack, release and grain rate are divisors when a note is rendered.
void SetField(SoundLayer& layer, const std::string& key, const std::string& value) {
  // clang-format off
  if (key == "at") layer.at = Numbers(value, ',', 0, kLongest);
  else if (key == "len") layer.length = Number(value, 0.001f, kLongest);
  else if (key == "attack") layer.attack = Number(value, 0.0001f, kLongest);
  else if (key == "decay") layer.decay = Number(value, 0.001f, kLongest);
  else if (key == "release") layer.release = Number(value, 0.001f, kLongest);
  else if (key == "gain") layer.gainDb = Number(value, -60, 20);
  else if (key == "pan") layer.pan = Number(value, -1, 1);
  else if (key == "drive") layer.drive = Number(value, 0, 20);
  else if (key == "hz") layer.hz = PitchContour(value);
  else if (key == "swell") layer.swell = {Numbers(value, '>', 0, 1)};
  else if (key == "lp") layer.lowPass = PitchContour(value);
  else if (key == "hp") layer.highPass = PitchContour(value);
  else if (key == "bp") layer.bandPass = PitchContour(value);
  else if (key == "q") layer.resonance = Number(value, 0.3f, 40);
  else if (key == "vib") layer.vibrato = ReadWaver(value, 24);
  else if (key == "trem") layer.tremolo = ReadWaver(value, 1);
  else if (key == "rate") layer.grainRate = {Numbers(value, '>', 0.1f, 20000)};
  else if (key == "grain") layer.grainLength = Number(value, 0.0005f, 2);
  else if (key == "spread") layer.grainSpread = Number(value, 0, 4);
  else if (key == "step") layer.step = Number(value, 0.005f, 10);
  else if (key == "swing") layer.swing = Number(value, 0, 0.5f);
  else if (key == "strum") layer.strum = Number(value, 0, 1);
  else if (key == "times") layer.times = int(Number(value, 1, 256));
  else throw std::invalid_argument("a layer has no such field");
  // clang-format on
}

// Takes one word of a score. A bar line takes no time, while every other word is one step, rests
// included. Counting goes on from `scoreSteps`, so a second `notes` line continues the first.
void AddStep(SoundLayer& layer, const std::string& word) {
  if (word == "|") return;
  const int step = layer.scoreSteps++;
  if (word == ".") return;
  if (word == "-") {
    for (ScoreNote& note : layer.notes) {
      // Lengthens the notes that end exactly here, which means all notes of a chord. In "C4+E4 - .
      // -" both notes grow to two steps; the last dash finds none ending at step 3 and acts as a
      // rest.
      if (note.step + note.steps == step) ++note.steps;
    }
  } else if (word == "x" || word == "o") {
    // Leaves `hz` at 0, so a beat sounds at the layer's own pitch.
    layer.notes.push_back({.step = step, .strength = word == "x" ? 1 : kSoftStrength});
  } else {
    int place = 0;
    for (const auto& name : Pieces(word, '+')) {
      layer.notes.push_back({.step = step, .hz = Pitch(name), .placeInChord = place++});
    }
  }
}

/// Applies `read` to every remaining word, and names the word in an error.
template <class Read>
void ReadWords(std::istream& words, Read read) {
  // A comment starts only where `#` begins a word, so F#4 is still read as a note.
  for (std::string word; words >> word && word[0] != '#';) {
    try {
      read(word);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(fmt::format("{}: {}", word, error.what()));
    }
  }
}

template <class Target>
void ReadFields(std::istream& words, Target& target) {
  ReadWords(words, [&](const std::string& word) {
    const size_t equals = word.find('=');
    if (equals == word.npos) throw std::invalid_argument("expected field=value");
    // The type of `target` picks the overload, so sounds and layers share this reader but not
    // their field names. Words are split at whitespace, so none may stand around the equals sign.
    SetField(target, word.substr(0, equals), word.substr(equals + 1));
  });
}

void ReadLine(const std::string& line, std::vector<SoundRecipe>& sounds) {
  std::istringstream words(line);
  std::string first;
  if (!(words >> first) || first[0] == '#') return;
  if (first == "sound") {
    if (!(words >> sounds.emplace_back().name)) throw std::invalid_argument("sound: needs a name");
    ReadFields(words, sounds.back());
    return;
  }
  if (sounds.empty()) throw std::invalid_argument(first + ": comes before the first sound");
  // A new sound starts without layers, so `notes` can't reach back to a layer of the sound before.
  std::vector<SoundLayer>& layers = sounds.back().layers;
  if (first == "notes") {
    if (layers.empty()) throw std::invalid_argument("notes: come before the first layer");
    ReadWords(words, [&](const std::string& word) { AddStep(layers.back(), word); });
    return;
  }
  SoundLayer& layer = layers.emplace_back();
  layer.timbre = FindTimbre(first);
  if (!layer.timbre) throw std::invalid_argument(first + ": no such timbre");
  ReadFields(words, layer);
}

void CheckComplete(const SoundRecipe& sound) {
  const auto fail = [&](std::string_view what) {
    throw BakeError(fmt::format("sound {}: {}", sound.name, what));
  };
  if (sound.layers.empty()) fail("has no layers");
  for (const SoundLayer& layer : sound.layers) {
    // Something has to tell how long a layer lasts: the loop, its length, its decay or its score.
    if (sound.loop == 0 && layer.length == 0 && layer.decay == 0 && layer.notes.empty()) {
      fail(fmt::format("{} needs len, decay or notes", layer.timbre->name));
    }
  }
}

struct Span {
  float from, to, t;
};

// Finds the two neighbouring points around `t` and the share of the way between them. With three
// points, 0.75 lands at place 1.5, halfway from the second to the third. At 1 the index is already
// the last, so the end is held to that point too. `points` must not be empty, which callers check
// with IsSet where a contour is optional.
Span SpanAt(const std::vector<float>& points, float t) {
  const float place = std::clamp(t, 0.f, 1.f) * float(points.size() - 1);
  const size_t index = size_t(place);
  return {points[index], points[std::min(index + 1, points.size() - 1)], place - float(index)};
}

}  // namespace

float Contour::Linear(float t) const {
  const Span span = SpanAt(points, t);
  return std::lerp(span.from, span.to, span.t);
}

// From 200 to 800 the middle is 400, where Linear gives 500. The points must be above zero because
// they are divided; Pitch ensures this for frequencies, while `swell`, which may be 0, is read
// with Linear.
float Contour::Geometric(float t) const {
  const Span span = SpanAt(points, t);
  return span.from == span.to ? span.from : span.from * std::pow(span.to / span.from, span.t);
}

std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text) {
  std::vector<SoundRecipe> sounds;
  int number = 0;
  // Blank lines are kept as pieces, so the count matches the file.
  for (const std::string& line : Pieces(std::string(text), '\n')) {
    ++number;
    try {
      ReadLine(line, sounds);
    } catch (const std::invalid_argument& error) {
      throw BakeError(fmt::format("line {}, {}", number, error.what()));
    }
  }
  for (const SoundRecipe& sound : sounds) CheckComplete(sound);
  return sounds;
}

}  // namespace eggshelf
