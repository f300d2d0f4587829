#include "gallery/sheets.h"

namespace eggshelf {

void DrawProps(Gallery& gallery) { DrawPictures(gallery, "art/wrappers"); }

}  // namespace eggshelf
