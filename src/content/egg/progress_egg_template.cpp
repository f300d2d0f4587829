#include "content/catalogue/catalogue_parts.h"
#include "content/egg/wrapped_egg.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "game/screens/widgets/ui_progress_egg.h"

namespace eggshelf {
namespace {

/// Wrappers come in many shapes; none may be larger than this, in the egg's own space.
constexpr Vec2 kRoom{1.75f, 2.15f};

/// In the space of the node's parent. The egg may hang under a node that is scaled to nothing.
Bounds LocalBounds(const Node* node) {
  Bounds bounds;
  if (const auto* renderer = node->Get<MeshRenderer>()) bounds = renderer->sharedMesh->bounds;
  for (const Node* child : node->children()) {
    if (child->IsActiveSelf()) bounds.Include(LocalBounds(child));
  }
  return bounds.Transformed(
      Compose(node->localPosition(), node->localRotation(), node->localScale()));
}

/// Gives its height.
float FitIntoRoom(Node* wrapper) {
  const Bounds bounds = LocalBounds(wrapper);
  const float scale = std::min(kRoom.x / bounds.Size().x, kRoom.y / bounds.Size().y);
  wrapper->SetLocalScale(wrapper->localScale() * scale);
  wrapper->SetLocalPosition((wrapper->localPosition() - kUp * bounds.Center().y) * scale);
  return bounds.Size().y * scale;
}

/// Materials of its own, since the fill and the fade are written into them.
void MakeFillable(Node* wrapper) {
  for (Renderer* renderer : wrapper->GetAllInChildren<Renderer>()) {
    renderer->castShadows = false;
    for (MaterialPtr& material : renderer->sharedMaterials) {
      material = material->Clone();
      material->SetShader("ProgressEgg");
    }
  }
}

void BuildProgressEgg(Node* root, const SetLook& set) {
  // Both looks turn together.
  Node* sway = root->AddChild("Sway");
  Node* wrapper = AddWrappedEgg(sway, set);
  Node* light = AddWrappedEgg(sway, set, WrapperDetail::Light);
  const float height = FitIntoRoom(wrapper);
  FitIntoRoom(light);
  MakeFillable(wrapper);
  MakeFillable(light);
  light->SetActive(false);
  const Clip turns =
      Clip(3.2f).Turn(sway, {{0, {0, -16, -2}}, {0.5f, {0, 16, 2}}, {1, {0, -16, -2}}});
  root->Add<Animator>()->states = {{.name = "sway", .clip = turns, .loops = true}};

  auto* egg = root->Add<UIProgressEgg>();
  egg->detailedLook = wrapper;
  egg->lightLook = light;
  egg->botBound = root->AddChild("BotBound", kDown * height / 2.f);
  egg->topBound = root->AddChild("TopBound", kUp * height / 2.f);
  egg->clipColor = Rgb(0x4b3596);
  root->SetLayerRecursively(Layer::UI);
}

}  // namespace

AssetRef<Template> ProgressEggTemplate(const SetLook& set) {
  const auto build = [set](Node* root) { BuildProgressEgg(root, set); };
  return {Template{"ProgressEgg" + ToString(set.type), build}, WrappedEggBundles(set)};
}

}  // namespace eggshelf
