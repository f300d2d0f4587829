#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template FoilPhaseTemplate() { return {}; }

}  // namespace eggshelf
