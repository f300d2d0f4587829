#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

VariantTable CrashVariants() {
  return {
      {"Standart", Template{"StandartCrashPhase", [](Node*) {}}},
  };
}

}  // namespace eggshelf
