#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

AssetRef<Template> ToyTemplate(const SetLook&, const ToyLook& toy) {
  return {Template{toy.name, [](Node*) {}}, {toy.model}};
}

}  // namespace eggshelf
