#pragma once

namespace eggshelf::modelling {

class Call;

// The distance-field statements. Each starts a piece, or changes the last as its prefix says.
void MakeBall(Call& call);
void MakeBox(Call& call);
void MakeCylinder(Call& call);
void MakeRing(Call& call);
void MakeLathe(Call& call);
void MakePrism(Call& call);
void MakeTube(Call& call);
void MakeCurve(Call& call);

}  // namespace eggshelf::modelling
