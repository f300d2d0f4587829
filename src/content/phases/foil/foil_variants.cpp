#include "content/catalogue/catalogue_parts.h"
#include "content/phases/foil/foil_stage.h"

namespace eggshelf {

VariantTable FoilVariants() {
  return {
      {"Standart", StandartFoilTemplate()},
  };
}

}  // namespace eggshelf
