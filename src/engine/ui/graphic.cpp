/*
 * Looks up a graphic's rectangle from its node on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace eggshelf {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(node()); }

}  // namespace eggshelf
