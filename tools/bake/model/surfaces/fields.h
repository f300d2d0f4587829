// Fields that surfaces and shells read alike.
#pragma once

#include "bake/model/call.h"
#include "bake/model/surfaces/egg_form.h"

namespace eggshelf::modelling {

/// A whole number, given by name.
int ReadCount(Call& call, const std::string& name, int fallback, int least, int most = 256);
/// A number, given by name.
float ReadWithin(Call& call, const std::string& name, float fallback, float least, float most);
EggForm ReadEggForm(Call& call);

}  // namespace eggshelf::modelling
