#pragma once

#include <string_view>

#include "content/toy/toy_parts.h"

namespace eggshelf {

class Animator;

/// An animator that idles in the named style, and takes the triggers "shake", "complete" and
/// "jumpDown". Only the first two bend the joints: later the toy wears stickers, which are fixed to
/// the body.
Animator* AddToyAnimator(Node* node, const ToyRig& rig, std::string_view idleStyle);

}  // namespace eggshelf
