#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/lighting.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr int kTexels = 192;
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

ShadowMap::ShadowMap(Painter& painter)
    : painter_(painter),
      map_(painter.store, glm::ivec2(kTexels), RenderTarget::Kind::WithDepth),
      halfBlurred_(painter.store, glm::ivec2(kTexels), RenderTarget::Kind::Flat) {
  painter_.frameValues.SetTexture("uShadowMap", map_.texture());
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
  painter_.viewProjection = painter_.shadowMatrix;
  map_.Bind();
  Painter::Clear(kClear, true);
  for (const VisibleDraw* item : casters) {
    Draw draw = item->draw;
    draw.clip.reset();
    painter_.PaintDepth(draw);
  }
  Blur(map_, halfBlurred_, {1, 0});
  Blur(halfBlurred_, map_, {0, 1});
  painter_.hasShadows = true;
}

void ShadowMap::Fit(std::span<const VisibleDraw* const> casters) {
  const Vec3 along = -Normalized(Service<Lighting>().towardsShadowLight);
  const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(along, kForward)));
  Bounds box;
  for (const VisibleDraw* item : casters) box.Include(item->bounds.Transformed(view));

  float span = kSmallestSpan;
  while (span < std::max(box.Size().x, box.Size().y) * kMargin) span *= kSpanStep;
  const float texel = span / kTexels;
  const Vec2 corner = glm::round(Vec2(box.Center()) / texel) * texel - span / 2;
  const float front = std::floor(box.min.z) - 1;
  const float back = std::ceil(box.max.z) + 1;
  painter_.shadowMatrix =
      glm::orthoLH_NO(corner.x, corner.x + span, corner.y, corner.y + span, front, back) * view;
  painter_.frameValues.SetVector("uShadowRange", {back - front, texel * kBiasInTexels, 0, 0});
}

void ShadowMap::Blur(const RenderTarget& from, const RenderTarget& to, Vec2 direction) {
  to.Bind();
  blur_.SetMainTexture(from.texture());
  blur_.SetVector("_Step", {direction / static_cast<float>(kTexels), 0, 0});
  painter_.Cover(blur_);
}

}  // namespace eggshelf
