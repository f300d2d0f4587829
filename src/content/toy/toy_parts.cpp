#include "content/toy/toy_parts.h"

#include <algorithm>

#include "content/catalogue/set_look.h"
#include "content/effects/effects.h"
#include "content/models/model_nodes.h"
#include "content/toy/light_mesh.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

// Loose parts are all shown about this long, so the small ones are as easy to grab as the large.
constexpr float kLooseLength = 0.6f;
constexpr float kLargestLooseScale = 1.2f;
constexpr float kSpiltShare = 1.1f;
constexpr float kHeldScale = 0.96f;  // It is carried nearer to the camera than the toy stands.
constexpr float kMagnetRadius = 0.6f;
// How far from its socket a part hovers while it waits.
constexpr float kHoverDistance = 0.13f;

struct ToyExtent : Component {
  Bounds bounds;
};

/// What has been built for a piece. A marker shares that of the part that it sits on.
struct Built {
  Vec3 position = kZero;  // Of the piece, in the body's space.
  LinkModelPart* part = nullptr;
  Node* ghost = nullptr;
};

MaterialPtr GhostLook(Color color, Color shade) {
  const MaterialPtr look = Material::Create("Ghost", color);
  look->SetColor("_ShadowColor", shade);
  return look;
}

float LooseScale(const Mesh& mesh) {
  const Vec3 size = mesh.bounds.Size();
  // A boxy part needs more of its round dish than its longest side tells.
  const float length = std::max({size.x, size.y, size.z, 0.78f * glm::length(Vec2(size))});
  return std::min(kLooseLength / length, kLargestLooseScale);
}

LinkModelPart* AddPart(Node* body, const ModelPiece& piece, Vec3 position, int number,
                       const Palette& palette) {
  Node* node = body->AddChild(piece.name, position);
  AddMesh(node, piece.mesh, SharedMaterial());
  node->Add<LightMesh>()->mesh = piece.lightMesh;
  node->Add<MeshCollider>()->mesh = piece.mesh;
  LinkModelPart* part = node->Add<LinkModelPart>();
  part->connectFx = effects::Together(
      {effects::Scaled(effects::StarBurst(), 0.6f), effects::Sparkles(palette.accent)});
  part->minScale = LooseScale(*piece.mesh);
  part->dropScale = kSpiltShare * part->minScale;
  part->maxScale = kHeldScale;
  const float side = number % 2 == 0 ? 1 : -1;
  part->layAngle = {8, 14 * side, 9 * side};
  part->autoRotateDuration = 0.25f;
  return part;
}

LinkModelPartProjection* AddGhost(Node* joint, const ModelPiece& piece, Vec3 localPosition) {
  Node* node = joint->AddChild(piece.name + " ghost", localPosition);
  AddMesh(node, piece.mesh, nullptr)->castShadows = false;
  LinkModelPartProjection* ghost = node->Add<LinkModelPartProjection>();
  ghost->magniteRadius = kMagnetRadius;
  ghost->highlightDuration = 0.3f;
  return ghost;
}

}  // namespace

Bounds ToyBounds(const LinkModel& toy) { return toy.node()->Get<ToyExtent>()->bounds; }

ToyRig AddToyParts(LinkModel& toy, Node* body, const Model& model, const Palette& palette) {
  toy.projectionQKMaterial = GhostLook(Rgb(0x6f8dff, 0.5f), Rgb(0xcbbcff));
  // It pulses between the two, and a yellow would pass through grey.
  toy.highlightProjectionQKMaterial = GhostLook(Rgb(0xff4fae, 0.9f), Rgb(0xffb4dc));

  ToyRig rig{body};
  Bounds& bounds = toy.node()->Add<ToyExtent>()->bounds;
  std::vector<Built> built;
  for (const ModelPiece& piece : model.pieces) {
    const Built carrier = piece.parent < 0 ? Built{} : built[piece.parent];
    Built& self = built.emplace_back(carrier);
    self.position += piece.position;
    if (!piece.mesh) continue;
    bounds.Include(
        Bounds{self.position + piece.mesh->bounds.min, self.position + piece.mesh->bounds.max});

    const Vec3 carrierMiddle = carrier.part ? carrier.part->node()->localPosition() : kZero;
    const Vec3 away = self.position - carrierMiddle;
    // It hinges where it comes nearest to the middle of what carries it.
    const Vec3 hinge = glm::clamp(-away, piece.mesh->bounds.min, piece.mesh->bounds.max);
    Node* joint =
        (carrier.ghost ? carrier.ghost : body)->AddChild(piece.name + " joint", away + hinge);
    LinkModelPartProjection* ghost = AddGhost(joint, piece, -hinge);
    self.ghost = ghost->node();
    self.part = AddPart(body, piece, self.position, std::ssize(toy.useableParts), palette);
    if (carrier.part) {
      Node* aim = self.ghost->AddChild("Aim", Normalized(away) * kHoverDistance);
      carrier.part->sockets.push_back({self.part, aim});
      rig.joints.push_back(joint);
    }
    toy.useableParts.push_back(self.part);
    toy.useablePartProjections.push_back(ghost);
    toy.correctPairs.push_back({self.part, ghost});
  }
  return rig;
}

}  // namespace eggshelf
