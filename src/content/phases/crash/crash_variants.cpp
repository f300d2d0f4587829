#include "content/catalogue/catalogue_parts.h"
#include "content/phases/crash/crash_stage.h"

namespace eggshelf {

VariantTable CrashVariants() {
  return {
      {"Standart", StandartCrashTemplate()},
  };
}

}  // namespace eggshelf
