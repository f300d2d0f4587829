// How effects are put together and placed; bursts.cpp and loops.cpp hold the effects themselves.
#include "content/effects/effects.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr int kAtlasColumns = 4;

struct EffectMaterial {
  EffectMaterial() { material->SetMainTexture(Asset<Texture>("effects/atlas")); }

  std::shared_ptr<Material> material = Material::Create("Particle");
};

Rect Cell(effects::Picture picture) {
  // The order of the enumerators is the order of the cells in the atlas, so inserting or moving
  // one shifts the pictures after it.
  const int index = static_cast<int>(picture);
  // Cells are numbered from the top left, but texture coordinates start at the bottom, hence the
  // reversed row. Ring is 9: column 1, row 2 from the top, corner (1, 1), so its rectangle runs
  // from (0.25, 0.25) to (0.5, 0.5). The 16 pictures fill the grid.
  const Vec2 corner(index % kAtlasColumns, kAtlasColumns - 1 - index / kAtlasColumns);
  return {corner / float{kAtlasColumns}, (corner + 1.f) / float{kAtlasColumns}};
}

/// The effect, with `change` made to its root afterwards.
Template Changed(Template effect, std::function<void(Node*)> change) {
  return {effect.name, [=](Node* root) {
            effect.build(root);
            change(root);
          }};
}

ParticleSystem* AddLastingCopy(Node* parent, const Template& effect, Vec3 position, float scale,
                               bool plays) {
  const Template kept = Changed(effects::Scaled(effect, scale), [=](Node* root) {
    root->SetLocalPosition(position);
    // The copy takes the parent's layer unless OnLayer, which has already run inside the build,
    // chose another.
    if (parent && root->layer == Layer::Default) root->SetLayerRecursively(parent->layer);
    // Every system is changed, not just the root's, because a finished effect must neither remove
    // itself nor play against `plays`.
    for (ParticleSystem* system : root->GetAllInChildren<ParticleSystem>()) {
      system->removesItself = false;
      system->playsOnEnable = plays;
    }
  });
  // Relies on the root having a system of its own, which AddLayer, Together and Snow each see to.
  return Instantiate(kept, parent)->Get<ParticleSystem>();
}

}  // namespace

ParticleSystem* AddEffect(Node* parent, const Template& effect, Vec3 localPosition, float scale) {
  return AddLastingCopy(parent, effect, localPosition, scale, false);
}

ParticleSystem* AddRunningEffect(Node* parent, const Template& effect, Vec3 localPosition,
                                 float scale) {
  return AddLastingCopy(parent, effect, localPosition, scale, true);
}

namespace effects {

ParticleSystem& AddLayer(Node* root, std::vector<Picture> pictures, Color color) {
  const bool isFirst = !root->Get<ParticleSystem>();
  ParticleSystem& system = *(isFirst ? root : root->AddChild("Layer"))->Add<ParticleSystem>();
  system.removesItself = isFirst;
  system.SetSharedMaterial(Service<EffectMaterial>().material);
  system.startColor = color;
  for (Picture picture : pictures) system.frames.push_back(Cell(picture));
  return system;
}

Template Together(std::vector<Template> parts) {
  // An empty list throws here, when the template is made, and not later during a build.
  return {parts.at(0).name, [=](Node* root) {
            // This system shows nothing. It occupies the root so that each part becomes a child,
            // and it alone removes the copy, since AddRunningEffect turns removal off in the
            // parts.
            root->Add<ParticleSystem>()->removesItself = true;
            for (const Template& part : parts) AddRunningEffect(root, part);
          }};
}

Template Scaled(Template effect, float scale) {
  // Multiplies the present scale, so nested calls combine: 0.5 and then 0.3 gives 0.15.
  return Changed(effect, [=](Node* root) { root->SetLocalScale(root->localScale() * scale); });
}

Template GoneWithin(Template effect, float seconds) {
  return Changed(effect, [=](Node* root) {
    for (ParticleSystem* system : root->GetAllInChildren<ParticleSystem>()) {
      // Both ends shrink by one share to keep the spread. For 0.5 seconds, a lifetime of 1.1 to
      // 1.5 is cut to a third, about 0.37 to 0.5; shorter lifetimes are left unchanged by the
      // limit of 1.
      const float share = std::min(seconds / system->lifetime.max, 1.f);
      system->lifetime = {system->lifetime.min * share, system->lifetime.max * share};
    }
  });
}

Template OnLayer(Template effect, Layer layer, int sortingOrder) {
  return Changed(effect, [=](Node* root) {
    root->SetLayerRecursively(layer);
    for (ParticleSystem* system : root->GetAllInChildren<ParticleSystem>())
      system->sortingOrder = sortingOrder;
  });
}

}  // namespace effects
}  // namespace eggshelf
