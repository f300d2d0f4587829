#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "game/phases/capsule/capsule.h"

namespace eggshelf {

class Material;

/// Shifts colours as the capsule is squeezed, and lets them snap back when it gives way.
class CapsuleColorChanger : public Component, public ICapsuleBehaviour {
 public:
  struct MaterialProperty {
    std::shared_ptr<Material> material;
    std::string propertyName = "_Color";
    Color startColor = kWhite;
    Color endColor = kWhite;
  };

  float executeTime = 0.7f;
  std::vector<MaterialProperty> materialProperties;

  bool IsExecuted() const override { return isExecuted_; }
  void Execute(float time) override;

 private:
  void Disabled() override { ShowColors(0); }

  void ShowColors(float time);

  bool isExecuted_ = false;
};

}  // namespace eggshelf
