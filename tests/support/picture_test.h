#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace eggshelf {

/// A world that draws: a black picture of 54 x 96, seen from z = -5 by a camera that takes in
/// 4 units of height at z = 0.
class PictureTest : public WorldTest {
 protected:
  PictureTest();

  /// A square that faces the camera.
  MeshRenderer* AddSquare(MaterialPtr material, Vec3 position = kZero, float size = 1);
  /// A ball of radius 1 at the origin, of `steps` rows and as many columns.
  MeshRenderer* AddBall(MaterialPtr material, int steps = 24);
  Picture Capture() { return Service<Graphics>().Capture(); }
  /// Draws, and reads the pixel at which a point of the world shows.
  Vec3 ColorAt(Vec3 world);

  Camera* camera = nullptr;
};

/// Four by four texels that all differ.
TexturePtr MotleyTexture();

}  // namespace eggshelf
