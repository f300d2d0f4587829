#pragma once

#include <array>
#include <vector>

#include "engine/render/renderer.h"

namespace eggshelf {

/// Shadow casters as the light sees them, blurred. They are drawn here and not by the driver: at
/// this size a triangle covers a texel or two, and a software renderer spends ten times as long
/// setting one up, then stalls before each direction of the blur.
class ShadowPicture {
 public:
  static constexpr int kTexels = 192;

  ShadowPicture();

  /// `lightMatrix` is a parallel projection that leaves some room around the casters.
  void Begin(const Mat4& lightMatrix);
  /// Returns how many triangles the draw has.
  int Add(const Draw& draw);
  void End();

  /// The last picture ended. Red is how much is covered, green is that times the depth of what
  /// covers.
  TexturePtr texture() const { return textures_[last_]; }

 private:
  void Fill(Vec3 a, Vec3 b, Vec3 c, float doubleArea);

  Mat4 toTexels_{1};
  std::vector<Vec3> corners_;
  std::vector<float> depths_;
  std::vector<Vec2> cover_;
  std::vector<Vec2> halfBlurred_;
  // Two take turns: the driver would have the game wait for all the drawing in hand before it
  // took new pixels for a texture that the frame before drew with.
  std::array<std::shared_ptr<Texture>, 2> textures_;
  int last_ = 0;
};

}  // namespace eggshelf
