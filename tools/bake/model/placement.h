#pragma once

#include <string>

namespace eggshelf::modelling {

class Call;
struct Draft;

// Moves the call's frame by the fields that every statement takes, in this order: `at`, one of
// `on`, `onback`, `onside` and `ontop`, the centre of a centred shape, `rot`, `scale`.
void Place(Call& call, bool isCentred);

// The index of the part or marker of that name, or -1. In a mirror, `arm` finds `armL` or `armR`.
int FindPart(const Draft& draft, const std::string& name, const std::string& side = "");

}  // namespace eggshelf::modelling
