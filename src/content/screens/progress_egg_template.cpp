#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

AssetRef<Template> ProgressEggTemplate(const SetLook& set) {
  return Template{"ProgressEgg" + ToString(set.type), [](Node*) {}};
}

}  // namespace eggshelf
