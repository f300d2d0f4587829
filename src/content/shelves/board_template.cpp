#include "content/catalogue/catalogue_parts.h"
#include "engine/render/material.h"

namespace eggshelf {

AssetRef<Template> BoardTemplate(const WallLook& wall) {
  return Template{"Board_" + wall.name, [](Node*) {}};
}

std::shared_ptr<Material> MissingToyMaterial(const WallLook& wall) {
  return Material::Create("Lit", wall.missingToy);
}

}  // namespace eggshelf
