/*
 * Enters each renderer in a roster, manages its material slots and fills in draws from its
 * settings and node. A slot holds a shared material until `materials` swaps in a clone; the weak
 * pointers in `ownMaterials_` record which slots hold clones already.
 */
#include "engine/render/renderer.h"

#include "engine/render/roster.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eggshelf {

Renderer::Renderer() { Service<Roster<Renderer>>().Add(this); }

std::vector<Renderer*> Renderer::All() { return Service<Roster<Renderer>>().Members(); }

MaterialPtr Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  sharedMaterials.front() = std::move(material);
}

const std::vector<MaterialPtr>& Renderer::materials() {
  ownMaterials_.resize(sharedMaterials.size());
  for (size_t slot = 0; slot < sharedMaterials.size(); ++slot) {
    MaterialPtr& material = sharedMaterials[slot];
    // A slot that was given another material no longer matches its record, so it is cloned anew;
    // empty slots stay empty.
    if (!material || ownMaterials_[slot].lock() == material) continue;
    material = material->Clone();
    ownMaterials_[slot] = material;
  }
  return sharedMaterials;
}

MaterialPtr Renderer::material() {
  // Called for its effect: afterwards the first slot holds this renderer's own clone.
  materials();
  return sharedMaterial();
}

Bounds Renderer::bounds() const { return Bounds::Around(node()->position(), kZero); }

Draw Renderer::MakeDraw(const Mesh& mesh, const Material& material) const {
  return {.mesh = &mesh,
          .material = &material,
          .transform = node()->matrix(),
          .tint = tint,
          .clip = clip,
          .sortingOrder = sortingOrder,
          .layer = node()->layer,
          .sortPoint = node()->TransformPoint(mesh.bounds.Center()),
          .castsShadows = castShadows,
          .receivesShadows = receiveShadows};
}

Draw Renderer::MakeWorldDraw(const Mesh& mesh, const Material& material) const {
  Draw draw = MakeDraw(mesh, material);
  // The vertices are in world space already, so the node's matrix would move them a second time.
  draw.transform = Mat4(1);
  draw.sortPoint = mesh.bounds.Center();
  return draw;
}

}  // namespace eggshelf
