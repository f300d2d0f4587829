/*
 * Gives the pieces of a model that have the property `motion` a looping animation.
 * `AddPartMotions` finds the node of such a piece by its name, and `Motion` builds the clip for it
 * or throws on an unknown kind.
 */
#include "content/models/part_motion.h"

#include "engine/assets/model.h"
#include "engine/core/error.h"
#include "engine/tween/animator.h"

namespace eggshelf {
namespace {

Clip Motion(Node* part, std::string_view kind, float seconds) {
  // Key times are shares of the clip. The swing ends where it began, so the loop closes without a
  // jump.
  const auto swing = [](Vec3 reach) {
    return Clip::Keys{{0, kZero}, {0.25f, reach}, {0.75f, -reach}, {1, kZero}};
  };
  if (kind == "bob") return Clip(seconds).Move(part, swing(0.08f * kUp));
  if (kind == "sway") return Clip(seconds).Turn(part, swing(4.f * kForward));
  if (kind == "spin") return Clip(2 * seconds).Turn(part, {{0, kZero}, {1, 360.f * kForward}});
  throw Error("there is no motion \"{}\"", kind);
}

}  // namespace

void AddPartMotions(Node* root, const Model& model) {
  float period = 2.6f;  // Each a little slower, so that nothing moves in step.
  for (const ModelPiece& piece : model.pieces) {
    if (!piece.properties.Has("motion")) continue;
    Node* part = root->Find(piece.name);
    // The period grows before it is used: the first moving piece gets 2.9 seconds, the second 3.2.
    // Pieces without a motion take no step.
    const Clip motion = Motion(part, piece.properties.Text("motion"), period += 0.3f);
    part->Add<Animator>()->states = {{.name = "motion", .clip = motion, .loops = true}};
  }
}

}  // namespace eggshelf
