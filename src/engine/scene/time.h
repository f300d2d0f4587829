// The world's clock, in seconds. It moves only when the world runs a frame.
#pragma once

#include <cstdint>

namespace eggshelf::Time {

inline constexpr float kStep = 0.02f;
/// No frame is longer than this in game time, so a stall never flings anything.
inline constexpr float kLongestFrame = 0.1f;

/// Game time since the last frame; inside a physics step, the step's length.
float Delta();
double Now();
/// Real time runs on while the game is paused.
float RealDelta();
double RealNow();
int64_t Frame();
/// How fast game time runs: 1 is normal, 0 pauses.
float Scale();
void SetScale(float scale);
/// How far the frame lies between the last physics step and the next, from 0 to 1.
float StepFraction();

}  // namespace eggshelf::Time
