/*
 * Builds wire shapes out of line renderers: spheres and boxes are broken into point lists, and
 * Line turns each list into a child node with a material of its own. Nothing here removes them, so
 * they last as long as the holder keeps them.
 */
#include "engine/render/guides.h"

#include "engine/render/ribbon_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

void Guides::Line(std::vector<Vec3> points, Color color) {
  const MaterialPtr material = Material::Create("Trail", color);
  material->SetDepthTest(false);
  LineRenderer* line = holder_->AddChild("Guide")->Add<LineRenderer>();
  line->points = std::move(points);
  line->width = lineWidth_;
  line->SetSharedMaterial(material);
}

void Guides::Sphere(Vec3 center, float radius, Color color) {
  constexpr int kSegments = 40;
  for (int axis = 0; axis < 3; ++axis) {
    // The last of the 41 points falls on the first and closes the circle. The three circles lie in
    // the xy, yz and zx planes.
    std::vector<Vec3> circle(kSegments + 1, center);
    for (int i = 0; i <= kSegments; ++i) {
      circle[i][axis] += radius * std::cos(2 * kPi * i / kSegments);
      circle[i][(axis + 1) % 3] += radius * std::sin(2 * kPi * i / kSegments);
    }
    Line(std::move(circle), color);
  }
}

void Guides::Box(const Bounds& box, Color color, const Mat4& placement) {
  const auto corner = [&](int bits) {
    // Each bit picks the low or high side of one axis: 5 is high x, low y, high z.
    const Vec3 share(bits & 1, bits >> 1 & 1, bits >> 2);
    return Vec3(placement * Vec4(glm::mix(box.min, box.max, share), 1));
  };
  for (int from = 0; from < 8; ++from) {
    for (const int axisBit : {1, 2, 4}) {
      // Going only from a clear bit to a set one draws each of the 12 edges once; corner 5 leads
      // only to 7.
      if (!(from & axisBit)) Line({corner(from), corner(from | axisBit)}, color);
    }
  }
}

}  // namespace eggshelf
