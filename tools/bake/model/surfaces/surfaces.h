// Statements that make their own few triangles, with texture coordinates: the way to thin, flat and
// large things. They do not blend, and cannot be cut or painted.
#pragma once

namespace eggshelf::modelling {

class Call;

void MakeEgg(Call& call);
void MakeRevolve(Call& call);
void MakeDisc(Call& call);
void MakeSheet(Call& call);
void MakeSlab(Call& call);
void MakeBlock(Call& call);
void MakePipe(Call& call);

}  // namespace eggshelf::modelling
