#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

struct Mesh;

/// Turns the vertex colours of its node's mesh into a mask: clear at first, red where painted.
/// What the mask reveals is up to the material.
class ColorObject : public Component {
 public:
  float drawDistance = 0.1f;  // The brush's radius, in the mesh's units.

  void CheckForColoring(Vec3 worldPoint);
  /// Fades in all that is not painted; the count stays.
  void Complete();

  int BoolsCount() const { return static_cast<int>(colorBools_.size()); }
  int ColoredBoolsCount() const { return coloredCount_; }

 private:
  void Created() override;
  void Disabled() override { ClearColors(); }

  void ClearColors();

  std::shared_ptr<Mesh> mesh_;
  std::vector<bool> colorBools_;
  int coloredCount_ = 0;
};

}  // namespace eggshelf
