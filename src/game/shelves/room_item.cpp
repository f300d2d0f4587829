/*
 * Fades a decoration by writing one dissolve level to its materials. Creation gathers the
 * renderers and their distinct materials; Show and Hide then go through GoTo, which either writes
 * the level at once or starts a tween that ends in the same UpdateDissolveValue. The level written
 * last is kept, so asking again for a state already reached starts no second dissolve.
 */
#include "game/shelves/room_item.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace eggshelf {
namespace {

constexpr float kDissolveSeconds = 0.4f;

}  // namespace

std::vector<MaterialPtr> MaterialsUnder(const Node* node) {
  std::vector<MaterialPtr> materials;
  for (const MeshRenderer* renderer : node->GetAllInChildren<MeshRenderer>()) {
    for (const MaterialPtr& material : renderer->sharedMaterials) {
      // A material shared by several renderers is kept once, where it was first met.
      if (!std::ranges::count(materials, material)) materials.push_back(material);
    }
  }
  return materials;
}

void RoomItem::InitializeMaterials() {
  const auto renderers = node()->GetAllInChildren<MeshRenderer>();
  meshRenderers_.assign(renderers.begin(), renderers.end());
  materials_ = MaterialsUnder(node());
}

void RoomItem::InitializeDissolveParametres(Color edgeColour1, Color edgeColour2) {
  // Gathers for itself, so the room may call this whether or not Created has run.
  InitializeMaterials();
  for (const MaterialPtr& material : materials_) {
    material->SetColor("_EdgeColour1", edgeColour1);
    material->SetColor("_EdgeColour2", edgeColour2);
  }
}

void RoomItem::Show(bool immediate) {
  node()->SetActive(true);
  GoTo(0, immediate);
}

void RoomItem::Hide(bool immediate) { GoTo(1, immediate); }

void RoomItem::GoTo(float target, bool immediate) {
  dissolve_.Kill();
  if (immediate) return UpdateDissolveValue(target);
  // Runs from the opposite end: for a target of 1 the level goes from 0 to 1.
  if (curretDissolveValue_ != target) Dissolve(1 - target, target, kDissolveSeconds);
}

void RoomItem::Dissolve(float fromDissolve, float targetDissolve, float duration) {
  dissolve_.Kill();
  dissolve_ = tween::Float(this, fromDissolve, targetDissolve, duration,
                           [this](float value) { UpdateDissolveValue(value); });
}

void RoomItem::UpdateDissolveValue(float newValue) {
  curretDissolveValue_ = newValue;
  for (const MaterialPtr& material : materials_) material->SetFloat("_Level", newValue);
  // What has dissolved would still cost its triangles.
  for (MeshRenderer* renderer : meshRenderers_) renderer->SetEnabled(newValue < 1);
}

}  // namespace eggshelf
