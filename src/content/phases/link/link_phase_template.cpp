#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template LinkPhaseTemplate() { return {}; }

}  // namespace eggshelf
