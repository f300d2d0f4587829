/*
 * Shows where a part belongs, tests whether the part is near enough, and pulses while highlighted.
 * The ghost draws with its own clone of the default material, and `BlendTowards` moves that clone
 * toward the default or the highlight look. `animationS_` holds the running pulse or fade, so each
 * change of state must end it before starting another.
 */
#include "game/toy/link_model_part_projection.h"

#include <algorithm>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/toon/qk_toon_material_tweens.h"
#include "game/toy/link_model_part.h"

namespace eggshelf {
namespace {

constexpr float kFadeBackShare = 0.2f;

}  // namespace

void LinkModelPartProjection::Initialize(MaterialPtr defaultMaterial,
                                         MaterialPtr highlightMaterial) {
  renderer_ = node()->Get<MeshRenderer>();
  defaultQKMaterial_ = std::move(defaultMaterial);
  highlightQKMaterial_ = std::move(highlightMaterial);
  // Blends write into this clone, which keeps the shared default material unchanged for the other
  // ghosts. It fills every material slot, so one blend recolours the whole mesh.
  blendedMat_ = defaultQKMaterial_->Clone();
  std::ranges::fill(renderer_->sharedMaterials, blendedMat_);
}

Vec3 LinkModelPartProjection::Center() const {
  return rendererCenter ? renderer_->bounds().Center() : node()->position();
}

Vec3 LinkModelPartProjection::CenterOf(const LinkModelPart& part) const {
  // Uses the same measure as `Center`, so that bounds are compared with bounds and pivots with
  // pivots.
  return rendererCenter ? part.renderer()->bounds().Center() : part.node()->position();
}

bool LinkModelPartProjection::IsPartInMagniteRange(const LinkModelPart& part) const {
  return glm::distance(MagniteCenter(), CenterOf(part)) <= magniteRadius;
}

bool LinkModelPartProjection::IsPartInRotateRange(const LinkModelPart& part) const {
  return glm::distance(RotateCenter(), CenterOf(part)) <= rotateRadius;
}

bool LinkModelPartProjection::IsPointInMagniteRange(Vec3 point) const {
  // Starts from the pivot whatever `rendererCenter` says.
  return glm::distance(node()->position() + magniteOffset, point) <= magniteRadius;
}

void LinkModelPartProjection::Show() {
  renderer_->SetEnabled(true);
  isHided_ = false;
}

void LinkModelPartProjection::Hide() {
  // The pulse has to stop first, or it would go on writing into the clone after the reset below.
  animationS_.Kill();
  isHighlighting_ = false;
  isHided_ = true;
  // A toy that has never been active is not initialized yet.
  node()->Get<MeshRenderer>()->SetEnabled(false);
  // Or the next pulse would swing about wherever this one stopped.
  if (blendedMat_) BlendTowards(defaultQKMaterial_, highlightDuration).Complete();
}

void LinkModelPartProjection::Highlight(bool /*asCorrect*/) {
  // Repeated calls return here, so asking on every frame does not restart the pulse.
  if (std::exchange(isHighlighting_, true)) return;
  // Finishes a fade that is still running, because the new blend takes the clone's present look as
  // the near end of its swing.
  animationS_.Complete();
  animationS_ = BlendTowards(highlightQKMaterial_, highlightDuration)
                    .Loops(kForever, Loop::Yoyo)
                    .Ease(Ease::InOutCubic);
}

void LinkModelPartProjection::UnHightlight() {
  if (!std::exchange(isHighlighting_, false)) return;
  // Killed rather than completed, so the fade starts from the shade the pulse had reached. With a
  // `highlightDuration` of 0.5 it takes 0.1 seconds.
  animationS_.Kill();
  animationS_ = BlendTowards(defaultQKMaterial_, highlightDuration * kFadeBackShare);
}

Tween LinkModelPartProjection::BlendTowards(const MaterialPtr& look, float duration) {
  using namespace QKToonMaterialTweens;
  const QKToonMaterial from(blendedMat_);
  const QKToonMaterial to(look);
  const Timeline blend(this);
  for (const auto group :
       {DoBlendColor, DoBlendLightRamp, DoBlendGradient, DoBlendSS, DoBlendFade, DoBlendFresnel}) {
    // Everything is inserted at time 0, so the groups run side by side and the whole lasts one
    // `duration`.
    blend.Insert(0, group(this, from, to, duration));
  }
  // The shadow colour belongs to none of the groups above, so it is blended by itself, between two
  // colours read now.
  return blend.Insert(0, DoBlendSingleParameter(
                             this, from.Get(toon::ShadowColor), to.Get(toon::ShadowColor), duration,
                             [from](Color tint) { from.Set(toon::ShadowColor, tint); }));
}

void LinkModelPartProjection::DrawGuides(Guides& guides) const {
  // Drawn from the same centre and radius as the range test, so the sphere shows its actual limit.
  if (showMagniteRadius) guides.Sphere(MagniteCenter(), magniteRadius, Guides::kYellow);
  if (showRotateRadius) guides.Sphere(RotateCenter(), rotateRadius, Guides::kRed);
}

}  // namespace eggshelf
