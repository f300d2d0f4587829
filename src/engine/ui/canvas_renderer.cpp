#include "engine/ui/canvas_renderer.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/patch.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {
namespace {

/// The share of the way to the camera by which the foreground comes forward.
constexpr float kForegroundLift = 0.98f;

struct CanvasMaterials {
  std::shared_ptr<Material> picture = Material::Create("Interface");
  std::shared_ptr<Material> lettering = Material::Create("Lettering");
};

std::shared_ptr<Material> MaterialOf(const Graphic& graphic) {
  if (graphic.material) return graphic.material;
  const CanvasMaterials& materials = Service<CanvasMaterials>();
  return graphic.IsLettering() ? materials.lettering : materials.picture;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The item's patches in the canvas's space, faded and masked; gives the box around them.
Bounds Paint(const Canvas::Item& item, std::vector<Patch>& patches) {
  patches.clear();
  item.graphic->Paint(item.graphic->rectTransform()->rect(), patches);
  Bounds covered;
  for (Patch& patch : patches) {
    // A letter's coats lie on one another, so the lower ones must fade sooner than the top one.
    const bool isUndercoat = patch.inkEdge > 0 && patch.color != item.graphic->color;
    patch.color.a *= isUndercoat ? item.alpha * item.alpha * item.alpha : item.alpha;
    for (int i = 0; i < patch.count; ++i) {
      patch.corners[i].position = item.toCanvas * Vec4(patch.corners[i].position, 1);
    }
    if (item.mask) patch.CutTo(*item.mask);
    for (int i = 0; i < patch.count; ++i) covered.Include(patch.corners[i].position);
  }
  std::erase_if(patches, [](const Patch& patch) { return patch.IsEmpty(); });
  return covered;
}

/// How many texels a unit of the canvas spans at most along either axis of the picture, in the
/// same measure as a graphics card chooses a mipmap level by. Infinite for a patch without area.
float TexelsPerUnit(const Patch& patch, const Texture& texture) {
  const Vec2 origin(patch.corners[0].position);
  for (int i = 2; i < patch.count; ++i) {
    const glm::mat2 across(Vec2(patch.corners[i - 1].position) - origin,
                           Vec2(patch.corners[i].position) - origin);
    if (std::abs(glm::determinant(across)) < 1e-6f) continue;
    const glm::mat2 picture(patch.corners[i - 1].uv - patch.corners[0].uv,
                            patch.corners[i].uv - patch.corners[0].uv);
    // Each column is what a step along one of the canvas's axes moves through the picture.
    const glm::mat2 rate = picture * glm::inverse(across);
    const Vec2 size(texture.width, texture.height);
    const Vec2 most = glm::max(glm::abs(rate[0]), glm::abs(rate[1])) * size;
    return std::max(most.x, most.y);
  }
  return std::numeric_limits<float>::infinity();
}

void Append(const Patch& patch, Mesh& mesh, std::vector<uint32_t>& indices) {
  const uint32_t first = mesh.positions.size();
  for (int i = 0; i < patch.count; ++i) {
    mesh.positions.push_back(patch.corners[i].position);
    mesh.uvs.push_back(patch.corners[i].uv);
    mesh.colors.push_back(patch.color);
    mesh.finish.push_back(Vec4(patch.inkEdge, 0, 0, 0));
    if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
}

auto Channels(Mesh& mesh) {
  return std::tie(mesh.positions, mesh.colors, mesh.uvs, mesh.finish, mesh.indices);
}

}  // namespace

Bounds CanvasRenderer::bounds() const {
  const Rect area = RectTransform::Of(node())->rect();
  return Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(node()->matrix());
}

// A wall of shelves carries many labels, and only those in sight are worth building.
bool CanvasRenderer::IsInView(const Camera& camera) const {
  const Bounds box = bounds();
  const float reach = glm::length(box.Size());
  const Vec3 middle = camera.WorldToViewportPoint(box.Center());
  if (middle.z < reach) return middle.z > -reach;
  const Vec3 aside = camera.node()->right() + camera.node()->up();
  const Vec2 margin = glm::abs(camera.WorldToViewportPoint(box.Center() + aside * reach) - middle);
  return Rect{-margin, 1.f + margin}.Contains(middle);
}

void CanvasRenderer::CollectDraws(const Camera& camera, std::vector<Draw>& draws) {
  const Canvas& canvas = *node()->Get<Canvas>();
  if (canvas.worldCamera ? canvas.worldCamera != &camera : !IsInView(camera)) return;
  Rebuild(canvas);

  size_t firstIndex = 0;
  for (const Batch& batch : batches_) {
    Draw draw = MakeDraw(mesh_, *batch.material);
    draw.texture = batch.texture.get();
    draw.firstIndex = firstIndex;
    draw.indexCount = batch.indices.size();
    if (std::isfinite(batch.texelsPerUnit)) draw.texelsPerUnit = batch.texelsPerUnit;
    draw.castsShadows = false;
    draw.sortPoint = node()->position();
    if (batch.isForeground && canvas.worldCamera) {
      ++draw.sortingOrder;
      draw.transform[3] -= Vec4(node()->forward() * canvas.planeDistance * kForegroundLift, 0);
    }
    draws.push_back(draw);
    firstIndex += batch.indices.size();
  }
}

void CanvasRenderer::Rebuild(const Canvas& canvas) {
  batches_.clear();
  Mesh mesh;
  std::vector<Patch> patches;
  for (const Canvas::Item& item : canvas.Items()) {
    const Bounds covered = Paint(item, patches);
    if (patches.empty()) continue;
    Batch& batch = BatchFor(item, covered);
    batch.covered.push_back(covered);
    for (const Patch& patch : patches) {
      Append(patch, mesh, batch.indices);
      // A material of its own may sample the picture in ways of its own.
      const float texels =
          batch.texture && !item.graphic->material ? TexelsPerUnit(patch, *batch.texture) : 0;
      batch.texelsPerUnit = std::min(batch.texelsPerUnit, texels);
    }
  }
  for (const Batch& batch : batches_) {
    mesh.indices.insert(mesh.indices.end(), batch.indices.begin(), batch.indices.end());
  }
  // An interface at rest sends nothing to the graphics card.
  if (Channels(mesh) == Channels(mesh_)) return;
  Channels(mesh_) = Channels(mesh);
  mesh_.Changed();
}

// An item joins an earlier batch of its kind as long as it slips under nothing on the way there.
CanvasRenderer::Batch& CanvasRenderer::BatchFor(const Canvas::Item& item, const Bounds& covered) {
  Batch fresh{MaterialOf(*item.graphic), item.graphic->texture(), item.isForeground, {}, {}};
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    if (batch->isForeground != fresh.isForeground) break;
    if (batch->material == fresh.material && batch->texture == fresh.texture) return *batch;
    const auto overlaps = [&](const Bounds& other) { return Overlap(other, covered); };
    if (std::ranges::any_of(batch->covered, overlaps)) break;
  }
  return batches_.emplace_back(std::move(fresh));
}

}  // namespace eggshelf
