#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

AssetRef<Template> DioramaTemplate(const SetLook& set) {
  return Template{"Diorama" + ToString(set.type), [](Node*) {}};
}

}  // namespace eggshelf
