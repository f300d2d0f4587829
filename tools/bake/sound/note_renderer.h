#pragma once

#include <random>

#include "bake/sound/signal_chain.h"
#include "bake/sound/sound_recipe.h"

namespace eggshelf {

/// Chance that gives the same numbers with every standard library, so bakes are repeatable.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  /// From 0 to 1.
  float Unit() { return float(engine_() >> 8) / float(1 << 24); }
  /// From -1 to 1.
  float Signed() { return Unit() * 2 - 1; }

 private:
  std::mt19937 engine_;
};

/// What sets one note of a layer apart from the others.
struct NoteShape {
  float seconds = 0;
  float pitch = 1;   ///< factor on the layer's `hz`
  float colour = 1;  ///< factor on its filters
  float seam = 0;    ///< seconds at its end that will overlap its start, when it fills a loop
};

/// Plays one note of `layer`. It starts and ends at zero, whatever the layer says.
Signal RenderNote(const SoundLayer& layer, const NoteShape& note, Dice& dice);

}  // namespace eggshelf
