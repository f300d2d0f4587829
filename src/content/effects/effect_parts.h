// What the effects have in common.
#pragma once

#include "content/effects/effects.h"

namespace eggshelf::effects {

inline const Between kAnyAngle{0, 360};

inline Color Lighter(Color color, float share) {
  // White takes on the colour's own alpha, so lightening leaves opacity alone: a colour at 0.8
  // stays at 0.8. A share of 0 returns the colour and 1 returns white.
  return Lerp(color, WithAlpha(kWhite, color.a), share);
}

/// Sizes over a particle's life.
inline Curve PopAndShrink() { return {{0, 0.3f}, {0.12f, 1}, {0.65f, 0.85f}, {1, 0}}; }
inline Curve Blink() { return {{0, 0}, {0.3f, 1}, {1, 0}}; }
inline Curve ShrinkAtEnd() { return {{0, 1}, {0.75f, 1}, {1, 0}}; }

// White keys leave the particle's own tint as it is and change only its opacity. `from` is the
// share of life before fading starts.
inline Gradient FadeOut(float from = 0) { return {{{from, kWhite}, {1, WithAlpha(kWhite, 0)}}}; }
inline Gradient FadeInAndOut(float edge = 0.25f) {
  const Color unseen = WithAlpha(kWhite, 0);
  // `edge` must stay below 0.5 to keep the keys in order; 0.25 gives 0, 0.25, 0.75 and 1.
  return {{{0, unseen}, {edge, kWhite}, {1 - edge, kWhite}, {1, unseen}}};
}

/// Four-pointed twinkles in the colour and paler.
inline ParticleSystem& AddTwinkles(Node* root, Color color) {
  // Sets look and lifetime only; callers choose when twinkles appear, by bursts or by a rate.
  ParticleSystem& twinkles = AddLayer(root, {Picture::Twinkle}, kWhite);
  twinkles.palette = {color, Lighter(color, 0.45f), Lighter(color, 0.95f)};
  twinkles.startSize = {0.22f, 0.5f};
  twinkles.lifetime = {0.45f, 0.8f};
  twinkles.sizeOverLife = Blink();
  twinkles.spin = {-50, 50};
  return twinkles;
}

inline ParticleSystem& AddSparks(Node* root, Color color) {
  ParticleSystem& sparks = AddLayer(root, {Picture::Disc}, kWhite);
  sparks.palette = {color, Lighter(color, 0.4f), Lighter(color, 0.85f)};
  sparks.startSpeed = {3, 7};
  sparks.startSize = {0.04f, 0.08f};
  sparks.lifetime = {0.25f, 0.5f};
  sparks.sizeOverLife = ShrinkAtEnd();
  sparks.stretch = 0.07f;
  sparks.drag = 4;
  sparks.gravity = 0.5f;
  sparks.cameraOffset = 0.4f;
  return sparks;
}

inline ParticleSystem& AddDrops(Node* root, Color color) {
  // Speed, shape and emission are left to the caller, as a splash and a spray need different ones.
  ParticleSystem& drops = AddLayer(root, {Picture::Drop}, kWhite);
  drops.palette = {color, Lighter(color, 0.3f), Lighter(color, 0.7f)};
  drops.startSize = {0.1f, 0.24f};
  drops.lifetime = {0.4f, 0.7f};
  drops.sizeOverLife = ShrinkAtEnd();
  drops.stretch = 0.025f;
  drops.gravity = 0.9f;
  return drops;
}

}  // namespace eggshelf::effects
