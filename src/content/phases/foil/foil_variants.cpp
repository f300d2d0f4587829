#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

VariantTable FoilVariants() {
  return {
      {"Standart", Template{"StandartFoilPhase", [](Node*) {}}},
  };
}

}  // namespace eggshelf
