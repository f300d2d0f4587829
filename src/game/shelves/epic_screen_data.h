#pragma once

#include <memory>
#include <string>

namespace eggshelf {

class Material;

/// How a copy of a shelf presents the epic toy that has just been found.
struct EpicScreenData {
  std::shared_ptr<Material> standartMaterial;  ///< The silhouettes of the other missing toys.
  std::shared_ptr<Material> epicMaterial;      ///< That of the epic toy, unless it is owned.
  float epicModelScaleMultiplier = 1.2f;
  std::string epicModelName;
};

}  // namespace eggshelf
