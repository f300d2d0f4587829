#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template CrashPhaseTemplate() { return {}; }

}  // namespace eggshelf
