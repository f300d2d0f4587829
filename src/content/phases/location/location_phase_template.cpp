#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template LocationPhaseTemplate() { return {}; }

}  // namespace eggshelf
