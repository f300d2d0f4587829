/*
 * Writes a toy's movements as keyed clips and puts them into one animator: a looping idle in a
 * chosen style, and triggered clips that lead back to it. The clips move, turn and scale the body,
 * with key times as shares of the clip's length. Some also flap the rig's joints, on top of what
 * the body does.
 */
#include "content/toy/toy_animator.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/tween/animator.h"

namespace eggshelf {
namespace {

/// Taller and thinner above 1, flatter and wider below.
Vec3 Stretch(float height) {
  // Width times height times width stays 1, so the toy seems to keep its volume: a height of 0.8
  // gives a width of about 1.118. The height must be above 0.
  const float width = 1 / std::sqrt(height);
  return {width, height, width};
}

/// Keys for one smooth swing there and back about rest, `cycles` times over.
Clip::Keys Swing(Vec3 reach, int cycles = 1, Vec3 rest = kZero) {
  // Twelve keys put one on each peak: key 3 is at full reach, key 9 at full reach the other way.
  // One more key at the end returns to rest, so whole cycles loop without a jump.
  constexpr int kKeysPerCycle = 12;
  const int last = kKeysPerCycle * cycles;
  Clip::Keys keys;
  for (int key = 0; key <= last; ++key) {
    const float wave = std::sin(2 * kPi * key / kKeysPerCycle);
    keys.push_back({static_cast<float>(key) / last, rest + reach * wave});
  }
  return keys;
}

// Swing adds its reach to the rest pose, so it gets only the difference from a scale of 1. A depth
// of 0.014 swings the height between 1.014 and 0.986.
Clip::Keys Breathe(float depth, int cycles) {
  return Swing(Stretch(1 + depth) - kOne, cycles, kOne);
}

Clip Idle(Node* body, std::string_view style) {
  if (style == "bounce") {
    return Clip(1.15f)
        .Move(body, {{0, kZero}, {0.3f, kZero}, {0.5f, 0.08f * kUp}, {0.7f, kZero}, {1, kZero}})
        .Scale(body, {{0, kOne},
                      {0.2f, Stretch(0.955f)},
                      {0.4f, Stretch(1.03f)},
                      {0.62f, kOne},
                      {0.78f, Stretch(0.965f)},
                      {1, kOne}});
  }
  // Two breaths go to each sway; both are whole cycles, so they meet at the loop's end.
  if (style == "sway")
    return Clip(2.8f).Turn(body, Swing({0, 5, 2.6f})).Scale(body, Breathe(0.014f, 2));
  if (style == "hover") {
    // Resting at 0.09 with a reach of 0.05, the body stays between 0.04 and 0.14 above its place
    // and never touches down.
    return Clip(3.6f).Move(body, Swing(0.05f * kUp, 2, 0.09f * kUp)).Turn(body, Swing({0, 4, 2}));
  }
  if (style == "wobble")
    return Clip(1.7f).Turn(body, Swing({0, 0, 3.2f})).Scale(body, Breathe(0.026f, 2));
  if (style == "march") {
    // The hops peak at 0.25 and 0.75, just where the turn reaches its two extremes, like a step to
    // either side.
    return Clip(1.2f)
        .Turn(body, Swing({0, 7, -2.4f}))
        .Move(body,
              {{0, kZero}, {0.25f, 0.05f * kUp}, {0.5f, kZero}, {0.75f, 0.05f * kUp}, {1, kZero}});
  }
  throw Error("there is no idle style \"{}\"", style);
}

/// Each joint flaps from `start` on, and is still again at the end.
void Flap(Clip& clip, const ToyRig& rig, float start, float degrees) {
  // Four dying swings and the return to rest share the time that is left. From 0.44 a step is
  // 0.112, and 11 degrees become 11, -7.7, 4.4, -1.65 and 0.
  const float step = (1 - start) / 5;
  for (Node* joint : rig.joints) {
    const Vec3 turn = kForward * degrees;
    clip.Turn(joint, {{start, kZero},
                      {start + step, turn},
                      {start + 2 * step, -0.7f * turn},
                      {start + 3 * step, 0.4f * turn},
                      {start + 4 * step, -0.15f * turn},
                      {1, kZero}});
    // Neighbours in the list flap in opposite directions.
    degrees = -degrees;
  }
}

Clip Shake(const ToyRig& rig) {
  Clip clip(0.5f);
  clip.Scale(rig.body, {{0, kOne},
                        {0.18f, Stretch(0.9f)},
                        {0.45f, Stretch(1.06f)},
                        {0.72f, Stretch(0.98f)},
                        {1, kOne}});
  Flap(clip, rig, 0, 7);
  return clip;
}

/// It crouches, leaps with a whole turn, lands and wiggles.
Clip Complete(const ToyRig& rig) {
  Clip clip(1.9f);
  // Move, turn and scale are timed to each other: the crouch is deepest at 0.11, the body lifts
  // off after 0.13 and lands at 0.45, and the squash follows at 0.5. The turn ends at 360, the
  // same pose as 0.
  clip.Move(rig.body, {{0.13f, kZero},
                       {0.2f, 0.4f * kUp},
                       {0.29f, 0.55f * kUp},
                       {0.38f, 0.4f * kUp},
                       {0.45f, kZero}})
      .Turn(rig.body, {{0, kZero},
                       {0.12f, {0, -20, 0}},
                       {0.44f, {0, 360, 0}},
                       {0.55f, {0, 360, 0}},
                       {0.67f, {0, 368, 6}},
                       {0.82f, {0, 352, -6}},
                       {1, {0, 360, 0}}})
      .Scale(rig.body, {{0, kOne},
                        {0.11f, Stretch(0.8f)},
                        {0.18f, Stretch(1.12f)},
                        {0.3f, kOne},
                        {0.44f, Stretch(1.05f)},
                        {0.5f, Stretch(0.82f)},
                        {0.59f, Stretch(1.06f)},
                        {0.68f, kOne}});
  // The flapping starts as the body lands.
  Flap(clip, rig, 0.44f, 11);
  return clip;
}

Clip JumpDown(Node* body) {
  // The body is down again at 0.38, and the squash at 0.5 answers that landing.
  return Clip(0.75f)
      .Move(body, {{0, kZero}, {0.16f, 0.3f * kUp}, {0.38f, kZero}})
      .Scale(body, {{0, kOne},
                    {0.14f, Stretch(1.08f)},
                    {0.36f, Stretch(1.04f)},
                    {0.5f, Stretch(0.8f)},
                    {0.72f, Stretch(1.07f)},
                    {1, kOne}});
}

}  // namespace

// The clips get their joint tracks here, one for each joint now in the rig, so the rig must be
// complete before this call.
Animator* AddToyAnimator(Node* node, const ToyRig& rig, std::string_view idleStyle) {
  Animator* animator = node->Add<Animator>();
  // The last part asks for "shake" and "complete" at once; the later state follows and stays.
  animator->states = {
      {.name = "idle", .clip = Idle(rig.body, idleStyle), .loops = true, .fade = 0.2f},
      {.name = "shake", .clip = Shake(rig), .trigger = "shake", .next = "idle"},
      {.name = "complete", .clip = Complete(rig), .trigger = "complete", .next = "idle"},
      {.name = "jumpDown", .clip = JumpDown(rig.body), .trigger = "jumpDown", .next = "idle"}};
  return animator;
}

}  // namespace eggshelf
