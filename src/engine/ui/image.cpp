#include "engine/ui/image.h"

#include "engine/ui/patch.h"

namespace eggshelf {
namespace {

constexpr float kMostSqueeze = 2;

Rect Fitted(const Rect& area, Vec2 size) {
  const Vec2 room = area.Size() / size;
  const Vec2 half = size * std::min(room.x, room.y) / 2.f;
  return {area.Center() - half, area.Center() + half};
}

/// The direction in which a clock's hand moves when it has gone this share of a turn.
Vec2 Clockwise(float turns) { return {std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)}; }

}  // namespace

void Image::Paint(const Rect& area, std::vector<Patch>& patches) const {
  if (fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  if (sprite && sprite->border != Vec4(0)) return PaintSliced(area, patches);
  const Rect shown = sprite && preserveAspect ? Fitted(area, sprite->size) : area;
  const Rect uv = sprite ? sprite->uv : Rect{{0, 0}, {1, 1}};
  AddFilledPart(Patch::Quad(shown, uv, color), shown, patches);
}

void Image::PaintSliced(const Rect& area, std::vector<Patch>& patches) const {
  const Vec2 low{sprite->border.x, sprite->border.y};
  const Vec2 high{sprite->border.z, sprite->border.w};
  float shrink = 1;
  for (int axis = 0; axis < 2; ++axis) {
    // Along an axis without a border the sprite is scaled, and the other border goes with it.
    const float edges = low[axis] + high[axis];
    shrink = std::min(shrink, area.Size()[axis] / (edges > 0 ? edges : sprite->size[axis]));
  }
  const Rect& uv = sprite->uv;
  const Vec2 uvPerPixel = uv.Size() / sprite->size;
  const Vec2 cuts[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
  const Vec2 uvs[] = {uv.min, uv.min + low * uvPerPixel, uv.max - high * uvPerPixel, uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
      Rect cellUv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
      // A middle that is squeezed to a sliver would be drawn from a blurred level, as a seam.
      const Vec2 mostUv = cell.Size() * uvPerPixel / shrink * kMostSqueeze;
      const Vec2 half = glm::min(cellUv.Size(), mostUv) / 2.f;
      cellUv = {cellUv.Center() - half, cellUv.Center() + half};
      AddFilledPart(Patch::Quad(cell, cellUv, color), area, patches);
    }
  }
}

void Image::AddFilledPart(Patch patch, const Rect& area, std::vector<Patch>& patches) const {
  if (fillAmount >= 1) return patches.push_back(patch);
  const Vec2 end = area.min + area.Size() * fillAmount;
  if (fill == Fill::Horizontal) patch.Cut(end, {-1, 0});
  if (fill == Fill::Vertical) patch.Cut(end, {0, -1});
  if (fill != Fill::Radial) return patches.push_back(patch);
  // A wedge of more than half a turn is not convex, so each half is cut by itself.
  for (const float start : {0.f, 0.5f}) {
    if (fillAmount <= start) break;
    Patch wedge = patch;
    wedge.Cut(area.Center(), Clockwise(start));
    if (fillAmount < start + 0.5f) wedge.Cut(area.Center(), -Clockwise(fillAmount));
    patches.push_back(wedge);
  }
}

}  // namespace eggshelf
