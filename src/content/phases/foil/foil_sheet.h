#pragma once

#include "engine/render/material.h"

namespace eggshelf {

class Foil;
class Node;

/// The wrapper is torn from pole to pole into this many sheets; half of them are its front.
inline constexpr int kFoilSheets = 6;

/// One of them, counted from the left of the front, with its peel: from the top down it lifts off
/// the egg and rolls up, silver side out.
Foil* AddFoilSheet(Node* parent, int number, MaterialPtr material);

}  // namespace eggshelf
