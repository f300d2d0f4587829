#pragma once

#include <span>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// A kind of small thing that rides on sauce, such as sprinkles.
struct SauceDetailLayer {
  std::string name;
  MeshPtr mesh;
  MaterialPtr material;
};

/// Many copies of a small mesh in one draw.
class SauceDetail : public Component {
 public:
  /// Moves to the pose of `parent`, below it.
  void Prepare(Node* parent, MeshPtr mesh, MaterialPtr material);
  /// A copy for each matrix, in place of the earlier ones.
  void PopulateMesh(std::span<const Mat4> paticles);

 private:
  MeshPtr original_;
};

}  // namespace eggshelf
