/*
 * Picks the visible draws that cast shadows, fits an orthographic box around them as the light
 * sees them, and draws them into one picture. Update lowers the painter's shadow flag first and
 * raises it once the picture is finished, so an early return leaves the frame without shadows. Fit
 * has to run before the picture begins, since it leaves the matrix in the painter.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/lighting.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr float kSmallestSpan = 9;
constexpr float kMargin = 1.2f;
// The span moves in steps, so that shadows do not shimmer while their casters move.
constexpr float kSpanStep = 1.2f;
// Floors and walls would stretch the map until nothing else showed in it.
constexpr float kLargestCaster = 12;
constexpr float kBiasInTexels = 6;
constexpr float kMostlyDissolved = 0.5f;

bool Casts(const VisibleDraw& item, float shadowDistance) {
  return item.draw.castsShadows && item.IsSolid() && item.distance <= shadowDistance &&
         !item.bounds.IsEmpty() && glm::length(item.bounds.Size()) < kLargestCaster &&
         item.draw.material->GetFloat("_Level") < kMostlyDissolved;
}

}  // namespace

ShadowMap::ShadowMap(Painter& painter) : painter_(painter) {
  painter_.frameValues.SetTexture("uShadowMap", picture_.texture());
}

void ShadowMap::Update(std::span<const VisibleDraw> draws) {
  painter_.hasShadows = false;
  if (std::ranges::none_of(draws, &Draw::receivesShadows, &VisibleDraw::draw)) return;
  const float shadowDistance = Service<Lighting>().shadowDistance;
  std::vector<const VisibleDraw*> casters;
  for (const VisibleDraw& item : draws) {
    if (Casts(item, shadowDistance)) casters.push_back(&item);
  }
  if (casters.empty()) return;

  Fit(casters);
  picture_.Begin(painter_.shadowMatrix);
  for (const VisibleDraw* item : casters) painter_.stats.triangles += picture_.Add(item->draw);
  picture_.End();
  painter_.frameValues.SetTexture("uShadowMap", picture_.texture());
  painter_.hasShadows = true;
}

// The view only turns and never moves, so box, span and texel all stay in world units.
void ShadowMap::Fit(std::span<const VisibleDraw* const> casters) {
  const Vec3 along = -Normalized(Service<Lighting>().towardsShadowLight);
  const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(along, kForward)));
  Bounds box;
  for (const VisibleDraw* item : casters) box.Include(item->bounds.Transformed(view));

  // The span grows from 9 to 10.8 to 12.96 and so on; a box 10 wide needs 12 with its margin and
  // gets 12.96.
  float span = kSmallestSpan;
  while (span < std::max(box.Size().x, box.Size().y) * kMargin) span *= kSpanStep;
  const float texel = span / ShadowPicture::kTexels;
  // The centre snaps to whole texels, so the grid stays put while casters drift: with a texel of
  // 0.5, 3.3 becomes 3.5.
  const Vec2 corner = glm::round(Vec2(box.Center()) / texel) * texel - span / 2;
  // Whole units with one to spare: depths from 2.3 to 7.6 give a range from 1 to 9.
  const float front = std::floor(box.min.z) - 1;
  const float back = std::ceil(box.max.z) + 1;
  painter_.shadowMatrix =
      glm::orthoLH_NO(corner.x, corner.x + span, corner.y, corner.y + span, front, back) * view;
  painter_.frameValues.SetVector("uShadowRange", {back - front, texel * kBiasInTexels, 0, 0});
}

}  // namespace eggshelf
