#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

AssetRef<Template> EggTemplate(const SetLook& set) {
  return Template{"Egg" + ToString(set.type), [](Node*) {}};
}

}  // namespace eggshelf
