/*
 * Gives the stream's node and an added child a renderer each for the same mesh, so that one refill
 * shows in both, and works out how a ring of the tube is turned.
 */
#include "game/streams/stream_skin.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

void StreamSkin::Created() {
  ShowOn(node(), mesh_, material);
  ShowOn(node()->AddChild("inner mesh"), mesh_, material2);
}

void StreamSkin::ShowOn(Node* target, MeshPtr shown, MaterialPtr shownWith) const {
  auto* renderer = target->Get<MeshRenderer>();
  if (!renderer) renderer = target->Add<MeshRenderer>();
  renderer->sharedMesh = std::move(shown);
  renderer->SetSharedMaterial(std::move(shownWith));
  renderer->castShadows = castShadows;
  renderer->receiveShadows = receiveShadows;
}

Quat StreamSkin::RingRotation(Vec3 localPosition, float progress) {
  constexpr float kTwist = 1;  // Degrees between the first ring and the last.
  // A ring at the node's origin has no direction to face, so it gets the twist alone.
  const Vec3 away = Normalized(localPosition);
  const Quat facing = away == kZero ? kNoRotation : FromToRotation(kForward, away);
  return facing * AngleAxis(kTwist * progress, kForward);
}

}  // namespace eggshelf
