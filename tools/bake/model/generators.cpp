/*
 * Links a statement's first word to the function that makes its geometry, by a linear search
 * through one constant table.
 */
#include "bake/model/generators.h"

#include "bake/model/decals.h"
#include "bake/model/solids.h"
#include "bake/model/surfaces/shells.h"
#include "bake/model/surfaces/surfaces.h"

namespace eggshelf::modelling {
namespace {

// One that brings its own triangles reads its fields from the call and ends with `AddSkin`.
constexpr Generator kGenerators[] = {
    {"ball", MakeBall},         {"box", MakeBox},
    {"cyl", MakeCylinder},      {"ring", MakeRing},
    {"lathe", MakeLathe},       {"prism", MakePrism},
    {"tube", MakeTube, false},  {"curve", MakeCurve, false},
    {"dot", MakeDot},           {"patch", MakePatch},
    {"line", MakeLine, false},  {"egg", MakeEgg},
    {"revolve", MakeRevolve},   {"disc", MakeDisc},
    {"sheet", MakeSheet},       {"slab", MakeSlab},
    {"block", MakeBlock},       {"pipe", MakePipe, false},
    {"fracture", MakeFracture}, {"voxels", MakeVoxels},
};

}  // namespace

// A miss returns null and isn't an error here: `RunOnce` goes on to try its own words and then the
// definitions. A hit points into the static table, so the caller may keep it without owning it.
const Generator* FindGenerator(std::string_view word) {
  for (const Generator& generator : kGenerators) {
    if (generator.word == word) return &generator;
  }
  return nullptr;
}

}  // namespace eggshelf::modelling
