#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template CapsulePhaseTemplate() { return {}; }

}  // namespace eggshelf
