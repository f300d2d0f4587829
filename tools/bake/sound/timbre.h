#pragma once

#include <string_view>
#include <vector>

namespace eggshelf {

/// The raw material of a sound layer, before envelope and filters.
struct Timbre {
  enum class Kind {
    Partials,  ///< a sum of sines: anything struck, plucked or blown
    Saw,
    Square,
    Noise,
    Crackle,  ///< a shower of tiny fractures: cracks, crinkles, fire, rubble
    Bubbles,  ///< a shower of rising drops: water
    Sparkle,  ///< a shower of pings, tuned to the music's key
  };

  struct Partial {
    float ratio = 1;
    float strength = 1;
    float damping = 0;  ///< how much faster than the note it dies, per second
  };

  std::string_view name;
  Kind kind = Kind::Partials;
  std::vector<Partial> partials = {};

  bool IsGrainy() const {
    return kind == Kind::Crackle || kind == Kind::Bubbles || kind == Kind::Sparkle;
  }
};

/// Null when there is none of that name.
const Timbre* FindTimbre(std::string_view name);

}  // namespace eggshelf
