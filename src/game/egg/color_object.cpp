/*
 * Paints mesh vertices near a given point and counts how many have been painted. `colorBools_`
 * runs parallel to the mesh's positions and colours and remembers what was painted, even after the
 * colours are cleared.
 */
#include "game/egg/color_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace eggshelf {
namespace {

constexpr Color kMask{1, 0, 0, 1};
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void ColorObject::Created() {
  mesh_ = node()->Get<MeshRenderer>()->mesh();
  colorBools_.assign(mesh_->positions.size(), false);
  ClearColors();
}

void ColorObject::ClearColors() {
  mesh_->colors.assign(colorBools_.size(), kClear);
  mesh_->Changed();
}

void ColorObject::CheckForColoring(Vec3 worldPoint) {
  const Vec3 point = node()->InverseTransformPoint(worldPoint);
  bool hasChanged = false;
  for (size_t i = 0; i < colorBools_.size(); ++i) {
    if (glm::distance(mesh_->positions[i], point) > drawDistance) continue;
    // Only a real change of colour marks the mesh as changed, so brushing over painted vertices
    // costs no update.
    hasChanged |= std::exchange(mesh_->colors[i], kMask) != kMask;
    // Reads the flag before the next line sets it, so a vertex counts once however often it is
    // brushed.
    coloredCount_ += !colorBools_[i];
    colorBools_[i] = true;
  }
  if (hasChanged) mesh_->Changed();
}

void ColorObject::Complete() {
  tween::Float(this, 0, 1, kFadeSeconds, [this](float share) {
    for (size_t i = 0; i < colorBools_.size(); ++i) {
      // Painted vertices are skipped and keep the full mask. The others rise together, and at a
      // share of 0.5 they hold half of it.
      if (!colorBools_[i]) mesh_->colors[i] = kMask * share;
    }
    mesh_->Changed();
  });
}

}  // namespace eggshelf
