/*
 * Builds a temporary studio in the current world, photographs one subject in it and takes it down
 * again. Photograph lets the subject move first and measures it afterwards, because the camera,
 * guides and shadow are sized from where it ends up. The subject hangs on a turntable of its own,
 * apart from the equipment, so that only the subject is measured. CaptureScreen does the drawing
 * and also works alone, for a world that has its own camera.
 */
#include "gallery/studio.h"

#include "engine/physics/collider.h"
#include "engine/render/backdrop.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/guides.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace eggshelf {
namespace {

constexpr float kFieldOfView = 24;
constexpr float kFrame = 1 / 60.f;
constexpr float kMargin = 1.2f;
// Shares of the picture's height.
constexpr float kLabelSize = 0.055f;
constexpr float kLift = 0.03f;

// Meshes are measured vertex by vertex in world space, other renderers by their boxes. A subject
// that shows nothing gets a box around the origin, so the camera still has a size to work with.
Bounds VisibleBounds(const Node* subject) {
  Bounds bounds;
  for (const Renderer* renderer : subject->GetAllInChildren<Renderer>()) {
    // The box around a turned box is too roomy to stand a shadow on.
    const auto* solid = dynamic_cast<const MeshRenderer*>(renderer);
    if (!solid || !solid->sharedMesh) {
      bounds.Include(renderer->bounds());
      continue;
    }
    for (const Vec3& position : solid->sharedMesh->positions) {
      bounds.Include(solid->node()->TransformPoint(position));
    }
  }
  return bounds.IsEmpty() ? Bounds::Around(kZero, kOne) : bounds;
}

Camera* AddCamera(Node* studio, const Bounds& frame, float aspect, const Shot& shot) {
  const Quat facing = Euler(shot.tilt, 0, 0);
  // Turning the box by the inverse of the camera's rotation gives its half sizes along the
  // camera's own axes: x across, y up, z in depth.
  const Vec3 half = frame.Transformed(glm::mat4_cast(glm::conjugate(facing))).Extents();
  // The tighter direction decides. With halves of 1.05 by 1.2 and an aspect of 0.8, the width asks
  // for 1.05 / 0.8 = 1.3125, more than 1.2, so at zoom 1 the half height is 1.3125 * 1.2 = 1.575.
  const float halfHeight = std::max(half.y, half.x / aspect) * kMargin / shot.zoom;
  // The picture fits exactly at a plane a third of the half depth in front of the centre; kMargin
  // leaves room for what is nearer still.
  const float distance = halfHeight / std::tan(kFieldOfView / 2 * kDegToRad) + half.z / 3;
  Node* node = studio->AddChild("Camera");
  // Lowering the camera by kLift of the picture's height raises the subject in the picture and
  // makes room for the label.
  node->SetPose({frame.Center() - facing * Vec3(0, 2 * kLift * halfHeight, distance), facing});
  return node->Add<Camera>([&](Camera& camera) {
    camera.isMain = true;
    camera.fieldOfView = kFieldOfView;
    camera.aspect = aspect;
    // Both clip planes follow the distance, so their ratio stays 64 for small and large subjects
    // alike. AddLabel relies on the near one.
    camera.nearClip = distance / 8;
    camera.farClip = distance * 8;
  });
}

void AddLabel(const Camera& camera, const std::string& label) {
  // The label hangs from the camera at a quarter of its distance to the subject. Its size is
  // worked out from the picture's height at that depth, so it looks the same in every picture of
  // the same shape.
  const float distance = camera.nearClip * 2;
  const float height = 2 * distance * std::tan(kFieldOfView / 2 * kDegToRad);
  const float size = kLabelSize * height;
  Text* text =
      Text::AddToWorld(camera.node(), label, size, {0.95f * height * camera.aspect, 1.5f * size});
  text->wraps = false;
  text->node()->SetLocalPosition({0, 0.9f * size - height / 2, distance});
}

void AddShadow(Node* studio, const Bounds& subject) {
  const Vec3 center = subject.Center();
  Node* node = studio->AddChild("Shadow", {center.x, subject.min.y, center.z});
  const Vec3 half = subject.Extents();
  // The depth is at least 0.7 of the width, so that a thin subject still gets a visible shadow:
  // halves of 1 and 0.2 give radii of 1.2 and 0.84.
  node->Add<BlobShadow>()->radii = 1.2f * Vec2(half.x, std::max(half.z, 0.7f * half.x));
}

// What the components outline themselves, the boxes of colliders, and the axes of bare markers.
void AddGuides(Node* studio, Node* subject, float size) {
  Guides guides(studio, size / 160);
  for (const HasGuides* owner : subject->GetAllInChildren<HasGuides>()) owner->DrawGuides(guides);
  for (const Collider* collider : subject->GetAllInChildren<Collider>()) {
    if (!dynamic_cast<const MeshCollider*>(collider))
      guides.Box(collider->bounds(), Guides::kGreen);
  }
  for (const Node* node : subject->Descendants()) {
    if (!node->children().empty() || !node->Components().empty()) continue;
    const auto axis = [&](Vec3 direction, Color color) {
      guides.Line({node->position(), node->position() + direction * size / 16.f}, color);
    };
    axis(node->right(), Guides::kRed);
    axis(node->up(), Guides::kGreen);
    axis(node->forward(), Guides::kBlue);
  }
}

}  // namespace

Picture Photograph(const Subject& subject, const std::string& label, glm::ivec2 size,
                   const Shot& shot) {
  Node* studio = CreateNode("Studio");
  Node* turntable = studio->AddChild("Turntable");
  turntable->SetLocalEuler({0, shot.turn, 0});
  Instantiate({"Subject", subject}, turntable);
  // This frame passes no time but lets the new components start. For a shot of 0 seconds it is the
  // only one before the subject is measured.
  World::Current().RunFrame(0);
  // Fixed steps make the pose independent of the machine's speed. A duration that ends between two
  // steps is rounded up.
  for (float time = 0; time < shot.seconds; time += kFrame) World::Current().RunFrame(kFrame);

  const Bounds shown = VisibleBounds(turntable);
  const float aspect = static_cast<float>(size.x) / size.y;
  // A given frame steers only the camera; guides and shadow still follow what is shown.
  const Camera* camera = AddCamera(studio, shot.frame.IsEmpty() ? shown : shot.frame, aspect, shot);
  studio->Add<Backdrop>([&](Backdrop& backdrop) {
    backdrop.top = backdrop.bottom = shot.backdrop;
    backdrop.glow = shot.glow;
    backdrop.glowRadii = Vec2(0.8f);
  });
  if (Service<StudioSettings>().showsGuides)
    AddGuides(studio, turntable, glm::length(shown.Size()));
  if (shot.hasShadow) AddShadow(studio, shown);
  if (!label.empty()) AddLabel(*camera, label);
  World::Current().RunFrame(0);

  Picture picture = CaptureScreen(size);
  Destroy(studio);
  // One more frame lets the removal take effect before a next subject is set up.
  World::Current().RunFrame(0);
  return picture;
}

Picture CaptureScreen(glm::ivec2 size) {
  Graphics& graphics = Service<Graphics>();
  graphics.edgeSmoothing = EdgeSmoothing::Multisample;
  // The first picture opens a surface off screen, and later ones resize it instead of opening
  // another.
  if (graphics.isOpen()) {
    graphics.Resize(size.x, size.y);
  } else {
    graphics.OpenOffscreen(size.x, size.y);
  }
  return graphics.Capture();
}

}  // namespace eggshelf
