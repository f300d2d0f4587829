/*
 * Looks up a strength and a length for each kind of pulse, notes the pulse as played, and runs the
 * motor if the window has installed one.
 */
#include "engine/platform/haptics.h"

#include <array>

namespace eggshelf {
namespace {

struct Pulse {
  float strength = 0.f;
  int milliseconds = 0;
};

// In the order of HapticType.
constexpr std::array<Pulse, static_cast<size_t>(HapticType::None)> kPulses{{{0.2f, 15},
                                                                            {0.6f, 90},
                                                                            {0.7f, 140},
                                                                            {1.f, 220},
                                                                            {0.35f, 25},
                                                                            {0.6f, 45},
                                                                            {1.f, 80},
                                                                            {0.9f, 20},
                                                                            {0.25f, 70}}};

}  // namespace

void Haptics::Play(HapticType type) {
  // None is the table's size, not an entry: as an index it would lie one past the end and `at`
  // would throw.
  if (type == HapticType::None) return;
  ++playedCount_;
  lastPlayed_ = type;
  // The enum's value is the index, so both orders must change together: Success is 1 and gives 0.6
  // for 90 ms.
  const Pulse& pulse = kPulses.at(static_cast<size_t>(type));
  if (motor) motor(pulse.strength, pulse.milliseconds);
}

}  // namespace eggshelf
