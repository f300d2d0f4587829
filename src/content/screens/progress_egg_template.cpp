/*
 * Turns a wrapped egg into a swaying progress egg for the interface. The wrapper alone is
 * animated, while the progress component and its two bounds belong to the root.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/egg/wrapped_egg.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/animator.h"
#include "game/screens/widgets/ui_progress_egg.h"

namespace eggshelf {
namespace {

/// Materials of its own, since the fill and the fade are written into them.
void MakeFillable(Node* wrapper) {
  for (Renderer* renderer : wrapper->GetAllInChildren<Renderer>()) {
    renderer->castShadows = false;
    // Taken by reference, so that the clone replaces the shared material in the renderer's own
    // list.
    for (MaterialPtr& material : renderer->sharedMaterials) {
      material = material->Clone();
      material->SetShader("ProgressEgg");
    }
  }
}

void BuildProgressEgg(Node* root, const SetLook& set) {
  Node* wrapper = AddWrappedEgg(root, set);
  MakeFillable(wrapper);
  // The last key equals the first, so the loop closes without a jump.
  const Clip sway =
      Clip(3.2f).Turn(wrapper, {{0, {0, -16, -2}}, {0.5f, {0, 16, 2}}, {1, {0, -16, -2}}});
  root->Add<Animator>()->states = {{.name = "sway", .clip = sway, .loops = true}};

  auto* egg = root->Add<UIProgressEgg>();
  // The bounds are children of the root rather than the wrapper, so the sway does not move them.
  egg->botBound = root->AddChild("BotBound", kDown);
  egg->topBound = root->AddChild("TopBound", kUp);
  egg->clipColor = Rgb(0x4b3596);
  // Comes last, when all the children that need the layer exist.
  root->SetLayerRecursively(Layer::UI);
}

}  // namespace

AssetRef<Template> ProgressEggTemplate(const SetLook& set) {
  const auto build = [set](Node* root) { BuildProgressEgg(root, set); };
  return {Template{"ProgressEgg" + ToString(set.type), build}, WrappedEggBundles(set)};
}

}  // namespace eggshelf
