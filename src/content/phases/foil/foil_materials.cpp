/*
 * Makes the foil materials of a set in a fixed order: the four palette colours, white, then the
 * main colour once more.
 */
#include "content/catalogue/catalogue_parts.h"
#include "engine/render/material.h"

namespace eggshelf {

std::vector<std::shared_ptr<Material>> FoilMaterials(const SetLook& set) {
  const auto& [main, second, accent, backdrop] = set.palette;
  std::vector<std::shared_ptr<Material>> materials;
  for (const Color& color : {main, second, accent, backdrop, kWhite, main}) {
    materials.push_back(Material::Create("Foil", color));
  }
  return materials;
}

}  // namespace eggshelf
