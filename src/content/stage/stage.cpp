/*
 * Creates the main camera, the backdrop and the floor that catches shadows, and offers `AddView`
 * for reference cameras. Both kinds of camera come from `AddCamera`; a reference camera is then
 * disabled, so it holds a view without drawing.
 */
#include "content/stage/stage.h"

#include "content/stage/set_backdrop.h"
#include "engine/render/backdrop.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad.h"
#include "game/camera/eye.h"

namespace eggshelf {
namespace {

constexpr float kShadowFloorSize = 9;

Camera* AddCamera(Node* parent, std::string name, const View& view) {
  Node* node = parent->AddChild(std::move(name), view.position);
  // Position and target must differ, or there is no direction to look in.
  node->SetLocalRotation(LookRotation(view.target - view.position));
  return node->Add<Camera>([&](Camera& camera) { camera.fieldOfView = view.fieldOfView; });
}

}  // namespace

Camera* AddView(Node* parent, const View& view) {
  Camera* camera = AddCamera(parent, "View", view);
  camera->SetEnabled(false);
  return camera;
}

void BuildStage(Node* root) {
  Camera* camera = AddCamera(root, "Eye", stage::kEggView);
  camera->isMain = true;
  camera->cullingMask = ~MaskOf(Layer::UI, Layer::TopLayer);
  camera->node()->Add<Eye>();

  Node* backdrop = root->AddChild("Backdrop");
  backdrop->Add<Backdrop>();
  // `SetBackdrop` looks up the `Backdrop` on its own node, so the two must share one.
  backdrop->Add<SetBackdrop>();

  Node* floor = root->AddChild("Floor", {0, 0, 1});
  floor->SetLocalEuler({90, 0, 0});
  // Centred at z = 1, the floor reaches from -3.5 to 5.5 and so lies under both the egg and the
  // toy's spot.
  floor->SetLocalScale(kShadowFloorSize);
  MeshRenderer* shadows = AddMesh(floor, UnitQuad(), Material::Create("ShadowCatcher"));
  shadows->castShadows = false;
  shadows->receiveShadows = true;
}

}  // namespace eggshelf
