#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template ChoicePhaseTemplate() { return {}; }

}  // namespace eggshelf
