// Statements that break a form into parts named cell0, cell1, ..., each with its pivot in its
// middle, its neighbours, a hull, and the property `color`: which of the given colours it took.
#pragma once

namespace eggshelf::modelling {

class Call;

/// Irregular cells with a thickness, which show no seam while they are together.
void MakeFracture(Call& call);
/// One layer of cubes.
void MakeVoxels(Call& call);

}  // namespace eggshelf::modelling
