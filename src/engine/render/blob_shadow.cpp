/*
 * Draws a flat quad at the node or on the ground below it, wider and fainter the higher the node
 * is.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/quad.h"
#include "engine/scene/node.h"

namespace eggshelf {
namespace {

constexpr float kLift = 0.012f;  // Keeps it from flickering in the floor.
constexpr float kSpread = 0.5f;

}  // namespace

void BlobShadow::CollectDraws(const Camera&, std::vector<Draw>& draws) {
  const Vec3 above = node()->position();
  const Vec3 place{above.x, groundHeight.value_or(above.y) + kLift, above.z};
  // With the node 2 above the ground and a fadeHeight of 4, this is about 0.5: the quad grows by a
  // quarter and loses half its alpha. Without a ground height it clamps to 0.
  const float risen = Clamp01((above.y - place.y) / fadeHeight);
  const Vec2 size = radii * 2.f * std::abs(node()->scale().x) * (1 + kSpread * risen);
  material_.SetColor(WithAlpha(color, color.a * (1 - risen)));

  Draw draw = MakeDraw(*UnitQuad(), material_);
  draw.transform = Compose(place, Euler(90, 0, 0), {size, 1});
  draw.sortPoint = place;
  draws.push_back(draw);
}

}  // namespace eggshelf
