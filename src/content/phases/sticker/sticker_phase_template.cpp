#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

Template StickerPhaseTemplate() { return {}; }

}  // namespace eggshelf
