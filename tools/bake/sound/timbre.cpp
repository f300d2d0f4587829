/*
 * Finds a timbre by its exact name in a fixed table, which is built on the first call. Only rows
 * of kind Partials list sines, as ratio, strength and damping; a damping left out is 0.
 */
#include "bake/sound/timbre.h"

#include <algorithm>

namespace eggshelf {

const Timbre* FindTimbre(std::string_view name) {
  using enum Timbre::Kind;
  // clang-format off
  static const std::vector<Timbre> kTimbres = {
      {"sine", Partials, {{1, 1}}},
      {"flute", Partials, {{1, 1}, {2, 0.22f}, {3, 0.12f}, {4, 0.03f}, {5, 0.015f}}},
      {"bass", Partials, {{1, 1}, {2, 0.7f, 2}, {3, 0.4f, 5}, {4, 0.2f, 9}, {5, 0.1f, 14}}},
      {"marimba", Partials, {{1, 1}, {4, 0.4f, 22}, {9.9f, 0.12f, 70}}},
      {"celesta", Partials, {{1, 1}, {2, 0.35f, 3}, {3, 0.1f, 7}, {4.02f, 0.14f, 12}, {7.1f, 0.05f, 40}}},
      {"bell", Partials, {{1, 1}, {2.76f, 0.3f, 7}, {5.4f, 0.14f, 16}, {8.93f, 0.05f, 35}}},
      {"pluck", Partials, {{1, 1}, {2, 0.65f, 3}, {3, 0.42f, 6}, {4, 0.2f, 10}, {5, 0.1f, 15},
                           {6, 0.14f, 20}, {7, 0.1f, 28}, {9, 0.05f, 40}}},
      {"wood", Partials, {{1, 1}, {1.58f, 0.5f, 25}, {2.57f, 0.45f, 50}, {4.2f, 0.3f, 110}}},
      {"glass", Partials, {{1, 1}, {1.007f, 0.5f}, {2.32f, 0.7f, 5}, {4.25f, 0.4f, 12}, {6.63f, 0.2f, 25}}},
      {"metal", Partials, {{1, 1}, {1.47f, 0.8f, 3}, {2.09f, 0.7f, 6}, {2.56f, 0.6f, 9},
                           {3.41f, 0.5f, 14}, {4.93f, 0.4f, 22}, {6.7f, 0.25f, 35}}},
      {"saw", Saw},
      {"square", Square},
      {"noise", Noise},
      {"crackle", Crackle},
      {"bubbles", Bubbles},
      {"sparkle", Sparkle},
  };
  // clang-format on
  const auto found = std::ranges::find(kTimbres, name, &Timbre::name);
  // The pointer leads into the static table, which nothing changes once it is built. It stays
  // valid between calls, and the caller must not delete it. A new row needs only a name no other
  // row has, as the first match wins.
  return found == kTimbres.end() ? nullptr : &*found;
}

}  // namespace eggshelf
