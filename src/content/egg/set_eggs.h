// What lies under each set's wrapper: the foil step uncovers it and the crash step breaks it.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace eggshelf {

struct SetLook;

inline constexpr char kChocolateCells[] = "props/eggs#chocolate_cells";

/// For `kChocolateCells`: moulded chocolate of that colour, paler where it is broken.
MaterialPtr ChocolateMaterial(Color chocolate);

/// The set's chocolate, about two units tall about its middle, with a `ChocolateEgg` on its root:
/// an egg, or the snowman or the cobweb egg where its crash variant asks for one, or the crystal
/// that its urn holds.
Template ChocolateEggTemplate(const SetLook& set);

/// The same size in cubes of the set's chocolate and colours, with a `VoxelEgg` on its root.
Template VoxelEggTemplate(const SetLook& set);

}  // namespace eggshelf
