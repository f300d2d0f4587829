/*
 * Returns a `Template` made from empty braces, with nothing filled in.
 */
#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template FinishShineTemplate() { return {}; }

}  // namespace eggshelf
