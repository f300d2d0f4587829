#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

VariantTable CapsuleVariants() {
  return {
      {"Standart", Template{"StandartCapsulePhase", [](Node*) {}}},
  };
}

}  // namespace eggshelf
