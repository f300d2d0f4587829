#include <fmt/format.h>

#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

AssetRef<Template> ShelfTemplate(const SetLook& set, int position) {
  return Template{fmt::format("Shelf{:02}{}", position, ToString(set.type)), [](Node*) {}};
}

}  // namespace eggshelf
