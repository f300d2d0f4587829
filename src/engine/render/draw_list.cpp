#include "engine/render/draw_list.h"

#include <array>

#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[axis * 2] = rows[3] + rows[axis];
      planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
  }

  bool Misses(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec4 center(box.Center(), 1);
    const Vec3 extents = box.Extents();
    return std::ranges::any_of(planes_, [&](Vec4 plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) < 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_{};
};

std::vector<Draw> Collect(const Camera& camera) {
  std::vector<Draw> draws;
  for (Renderer* renderer : Renderer::All()) {
    if (!renderer->IsActiveAndEnabled() || !camera.Sees(renderer->node()->layer)) continue;
    Guarded(renderer, [&] { renderer->CollectDraws(camera, draws); });
  }
  return draws;
}

// Maps the shown part of the viewport onto the whole of it.
Mat4 NarrowedTo(const Rect& shown) {
  const Vec2 middle = shown.min + shown.max - 1.f;
  const Vec2 half = glm::max(shown.max - shown.min, 1e-6f);
  Mat4 narrowed(1);
  narrowed[0][0] = 1 / half.x;
  narrowed[1][1] = 1 / half.y;
  narrowed[3][0] = -middle.x / half.x;
  narrowed[3][1] = -middle.y / half.y;
  return narrowed;
}

// Drops what lies wholly outside the shown part of the view. A shadow may fall into it from
// outside, so a view with shadows keeps everything.
void KeepShown(const Camera& camera, const Mat4& view, std::vector<VisibleDraw>& list) {
  if (!camera.shownRect) return;
  if (std::ranges::any_of(list, &Draw::receivesShadows, &VisibleDraw::draw)) return;
  const Frustum shown(NarrowedTo(*camera.shownRect) * camera.ProjectionMatrix() * view);
  std::erase_if(list, [&](const VisibleDraw& item) { return shown.Misses(item.bounds); });
}

bool HasNothingToShow(const Draw& draw) {
  return !draw.mesh || !draw.material || draw.mesh->indices.empty() ||
         glm::mat3(draw.transform) == glm::mat3(0);
}

// The depth test puts solid things in their place whatever their order, so a run of them goes by
// shader and material: each change costs the driver as much as a small draw. Anything else keeps
// its place, and so does each run.
void GroupByMaterial(std::vector<VisibleDraw>& list) {
  const auto key = [](const VisibleDraw& item) {
    return std::pair(&item.draw.material->shader(), item.draw.material);
  };
  for (auto first = list.begin(); first != list.end();) {
    if (!first->IsOrderFree()) {
      ++first;
      continue;
    }
    auto last = first;
    while (last != list.end() && last->IsOrderFree() &&
           last->draw.sortingOrder == first->draw.sortingOrder && last->queue == first->queue) {
      ++last;
    }
    std::stable_sort(first, last,
                     [&](const VisibleDraw& a, const VisibleDraw& b) { return key(a) < key(b); });
    first = last;
  }
}

}  // namespace

Mesh::SubMesh IndexRangeOf(const Draw& draw, size_t indexCount) {
  size_t first = 0;
  size_t end = indexCount;
  if (!draw.mesh->subMeshes.empty()) {
    const Mesh::SubMesh& part = draw.mesh->subMeshes.at(draw.subMesh);
    first = part.firstIndex;
    end = std::min(end, first + part.indexCount);
  }
  first = std::min(first + draw.firstIndex, end);
  if (draw.indexCount) end = std::min(end, first + *draw.indexCount);
  return {static_cast<uint32_t>(first), static_cast<uint32_t>(end - first)};
}

std::vector<VisibleDraw> ListDraws(const Camera& camera) {
  const Mat4 view = camera.ViewMatrix();
  const Frustum frustum(camera.ProjectionMatrix() * view);
  // A curved world brings things into view that their bounds leave outside.
  const bool culls = Service<ShaderGlobals>().GetVector("_V_CW_Bend") == Vec4(0);

  std::vector<VisibleDraw> list;
  for (const Draw& draw : Collect(camera)) {
    if (HasNothingToShow(draw) || !camera.Sees(draw.layer)) continue;
    const Bounds& local = draw.mesh->bounds;
    const Bounds bounds = local.IsEmpty() ? local : local.Transformed(draw.transform);
    if (culls && frustum.Misses(bounds)) continue;
    list.push_back(
        {draw, bounds, draw.material->renderQueue(), (view * Vec4(draw.sortPoint, 1)).z});
  }
  if (culls) KeepShown(camera, view, list);
  std::ranges::stable_sort(list, {}, [](const VisibleDraw& item) {
    return std::tuple(item.draw.sortingOrder, item.queue,
                      item.IsOpaque() ? item.distance : -item.distance);
  });
  GroupByMaterial(list);
  return list;
}

}  // namespace eggshelf
