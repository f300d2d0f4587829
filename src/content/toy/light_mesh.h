#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// The coarser mesh that a toy's part can wear where it is seen small, and in a crowd.
class LightMesh : public Component {
 public:
  MeshPtr mesh;
};

}  // namespace eggshelf
