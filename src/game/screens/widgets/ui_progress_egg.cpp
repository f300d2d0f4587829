/*
 * Fills an egg by moving a clip position in its materials, and fades it through their alpha.
 * Created gathers the materials once, and the later calls write to that list. InitializePositions
 * has to run before UpdateClipPosition, as it stores the two bounds in the camera's viewport. They
 * are not renewed when the egg or the camera moves, so it must then be called again.
 */
#include "game/screens/widgets/ui_progress_egg.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace eggshelf {
namespace {

constexpr PropertyId kClipPosition = "_ClipPosition";

}  // namespace

void UIProgressEgg::Created() {
  for (const Renderer* renderer : node()->GetAllInChildren<Renderer>(Inactive::Include)) {
    for (const auto& material : renderer->sharedMaterials) {
      if (!material || !material->HasProperty(kClipPosition)) continue;
      // Several renderers can share one material; keeping it once avoids writing the same value to
      // it twice.
      if (std::ranges::count(materials_, material) > 0) continue;
      material->SetColor("_ClipColor", clipColor);
      materials_.push_back(material);
    }
  }
  // The materials are shared, so the alpha of an earlier fade could still be on them.
  SetOnAll("_Alpha", 1);
}

void UIProgressEgg::ShowLight() {
  // Needs both looks: without a light one, hiding the detailed look would leave nothing in its
  // place.
  if (!detailedLook || !lightLook) return;
  detailedLook->SetActive(false);
  lightLook->SetActive(true);
}

void UIProgressEgg::InitializePositions(const Camera* camera) {
  SetOnAll("_ClipValue", 1);
  botBoundPosition_ = camera->WorldToViewportPoint(botBound->position());
  topBoundPosition_ = camera->WorldToViewportPoint(topBound->position());
}

void UIProgressEgg::UpdateClipPosition(float clipValue) {
  // With bounds at heights 0.2 and 0.6, a value of 0.25 gives 0.3. A value of 1.2 gives 0.68,
  // above the top bound, since nothing is clamped.
  const Vec4 position{LerpUnclamped(botBoundPosition_, topBoundPosition_, clipValue), 0};
  for (const auto& material : materials_) material->SetVector(kClipPosition, position);
}

void UIProgressEgg::Hide(float duration) {
  tween::Float(this, 1, 0, duration, [this](float alpha) {
    SetOnAll("_Alpha", alpha);
  }).OnComplete(this, [this] { Destroy(node()); });
}

void UIProgressEgg::FindBounds() {
  botBound = node()->Find("BotBound");
  topBound = node()->Find("TopBound");
}

void UIProgressEgg::SetOnAll(const char* property, float value) {
  for (const auto& material : materials_) material->SetFloat(property, value);
}

}  // namespace eggshelf
