/*
 * Builds a strip of quads through a row of world-space points, turned towards the camera.
 * `LineRenderer` passes on its given points, while `TrailRenderer` records marks in `LateUpdate`
 * and passes them newest first, so that its head is at 0 on the curves.
 */
#include "engine/render/ribbon_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace eggshelf {

void RibbonRenderer::AddRibbon(std::span<const Vec3> points, const Camera& camera,
                               std::vector<Draw>& draws) {
  std::vector<float> reached{0};
  for (size_t i = 1; i < points.size(); ++i) {
    reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));
  }
  // No points, a single one or a row of equal ones end here; the division by the whole length
  // below needs it above 0.
  if (reached.back() <= 0) return;

  mesh_.positions.clear();
  mesh_.colors.clear();
  mesh_.uvs.clear();
  mesh_.indices.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    const float along = reached[i] / reached.back();
    // An inner point takes its heading from both neighbours and an end from the one it has, which
    // smooths the bends.
    const Vec3 heading = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
    const Vec3 side = Normalized(glm::cross(heading, camera.node()->position() - points[i]));
    for (const float across : {0.f, 1.f}) {
      mesh_.positions.push_back(points[i] +
                                side * (across - 0.5f) * width * widthCurve.Evaluate(along));
      mesh_.colors.push_back(colorGradient.Evaluate(along));
      mesh_.uvs.emplace_back(along, across);
    }
    if (i == 0) continue;
    // Point i owns vertices 2i and 2i + 1, so the first segment gets the triangles 0, 1, 3 and 0,
    // 3, 2.
    for (const int corner : {0, 1, 3, 0, 3, 2}) mesh_.indices.push_back(2 * (i - 1) + corner);
  }
  mesh_.Changed();
  draws.push_back(MakeWorldDraw(mesh_, sharedMaterial() ? *sharedMaterial() : plain_));
}

void LineRenderer::CollectDraws(const Camera& camera, std::vector<Draw>& draws) {
  std::vector<Vec3> world = points;
  if (!useWorldSpace) {
    for (Vec3& point : world) point = node()->TransformPoint(point);
  }
  AddRibbon(world, camera, draws);
}

// Old marks go even while `emitting` is off, so that the tail still runs out.
void TrailRenderer::LateUpdate() {
  while (!marks_.empty() && Time::Now() - marks_.back().time > time) marks_.pop_back();
  const Vec3 here = node()->position();
  if (!emitting) return;
  if (marks_.empty() || glm::distance(marks_.front().position, here) >= minVertexDistance) {
    marks_.insert(marks_.begin(), {here, Time::Now()});
  }
}

void TrailRenderer::CollectDraws(const Camera& camera, std::vector<Draw>& draws) {
  std::vector<Vec3> points;
  // The node's present place leads, so the head keeps up between marks.
  if (emitting) points.push_back(node()->position());
  for (const Mark& mark : marks_) {
    if (points.empty() || points.back() != mark.position) points.push_back(mark.position);
  }
  AddRibbon(points, camera, draws);
}

}  // namespace eggshelf
