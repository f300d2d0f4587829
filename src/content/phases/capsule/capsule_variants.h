// The capsule variants, each in the colours of the set being played, and what they share.
#pragma once

#include "engine/scene/template.h"
#include "engine/tween/clip.h"

namespace eggshelf {

class HoldCapsulePhase;
class Node;
struct Palette;

void BuildStandardCapsulePhase(Node* root);
void BuildVoxelCapsulePhase(Node* root);
void BuildRocketCapsulePhase(Node* root);

/// The capsule grows by this much from its size in the egg.
inline constexpr float kCapsuleScale = 1.4f;

/// Gives the phase its view, its pace and its epic effect.
void SetUpCapsulePhase(HoldCapsulePhase& phase, const Palette& palette);

/// Paper in the set's colours, which is gone before the phase is.
Template CapsuleConfetti(const Palette& palette);

/// A new child that drifts gently up and down.
Node* AddHover(Node* parent);

/// Keys that shiver about zero ever harder, up to `reach`, and are still again at `until`.
Clip::Keys Tremble(Vec3 reach, float until);

}  // namespace eggshelf
