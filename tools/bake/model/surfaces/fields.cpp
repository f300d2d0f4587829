/*
 * Reads named numbers from a call and reports those outside their limits under the field's name.
 */
#include "bake/model/surfaces/fields.h"

#include <fmt/format.h>

namespace eggshelf::modelling {

int ReadCount(Call& call, const std::string& name, int fallback, int least, int most) {
  // Limits are checked before rounding; being whole, they still hold afterwards.
  return std::lround(ReadWithin(call, name, fallback, least, most));
}

float ReadWithin(Call& call, const std::string& name, float fallback, float least, float most) {
  const float number = call.Option(name, fallback);
  if (number < least || number > most) {
    call.Fail(name, fmt::format("must be from {:g} to {:g}", least, most));
  }
  return number;
}

EggForm ReadEggForm(Call& call) {
  EggForm egg;
  egg.size = call.Size("size", egg.size);
  // At 0.4 the width in EggForm::Level is at least 1 - 0.4 * 2 = 0.2, so it never divides by zero.
  egg.taper = ReadWithin(call, "point", egg.taper, 0, 0.4f);
  return egg;
}

}  // namespace eggshelf::modelling
