// The effects that run until they are stopped.
#include "content/effects/effect_parts.h"

namespace eggshelf::effects {
namespace {

// Returns the layer it was given, so a call can wrap the helper that adds the layer.
ParticleSystem& Looped(ParticleSystem& layer, float rate) {
  layer.loops = true;
  layer.rate = rate;
  return layer;
}

/// Sprites on the node itself that take over from one another, two at a time.
ParticleSystem& AddHalo(Node* root, Picture picture, Color color, float size, float seconds) {
  // The rate is 0 because the burst below, repeated with each loop, is the only source of sprites.
  ParticleSystem& halo = Looped(AddLayer(root, {picture}, color), 0);
  halo.bursts = {{0, 1}};
  // A loop of half a lifetime starts a new sprite when the old one is halfway. For 1.8 seconds
  // that is every 0.9; the newcomer is at full opacity by 80% of the old one's life, while the old
  // one fades from 70% on, which hides the change.
  halo.duration = seconds / 2;
  halo.lifetime = seconds;
  halo.startSize = size;
  halo.startSpeed = 0;
  // Local space keeps the sprite on the node when the node moves.
  halo.space = Space::Local;
  halo.colorOverLife = FadeInAndOut(0.3f);
  return halo;
}

ParticleSystem& AddFlames(Node* root, Color color, float size) {
  ParticleSystem& flames = Looped(AddLayer(root, {Picture::Flame}, color), 22);
  flames.radius = 0.25f * size;
  flames.startSpeed = {0, 0.3f};
  flames.startSize = {0.7f * size, size};
  // The fixed parts keep small flames from flickering out too soon: size 0.9 lives 0.505 to 0.69
  // seconds and size 0.55 about 0.35 to 0.48.
  flames.lifetime = {0.45f * size + 0.1f, 0.6f * size + 0.15f};
  flames.startRotation = {-12, 12};
  // Flames start almost at rest, so it is this upward pull that makes them lick.
  flames.gravity = -0.55f;
  flames.sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}};
  return flames;
}

}  // namespace

Template Shine(Color color) {
  return {"Shine", [=](Node* root) {
            ParticleSystem& rays = AddHalo(root, Picture::Rays, WithAlpha(color, 0.8f), 4.6f, 1.8f);
            // A random angle for each sprite keeps the overlapping rays from repeating the same
            // pattern.
            rays.startRotation = kAnyAngle;
            rays.spin = -18;
            // From 0.85 to 1.1 of the size 4.6, so each sprite grows from about 3.9 to 5.1 as it
            // turns.
            rays.sizeOverLife = Curve::Linear(0.85f, 1.1f);
            rays.cameraOffset = -1;
            AddHalo(root, Picture::Glow, Lighter(color, 0.7f), 3.2f, 1).cameraOffset = -1;
          }};
}

Template Glitter(Color color) {
  return {"Glitter", [=](Node* root) {
            // With a mean life of about 0.63 seconds, 14 a second keeps some nine twinkles in
            // view.
            ParticleSystem& twinkles = Looped(AddTwinkles(root, color), 14);
            twinkles.radius = 1.3f;
            twinkles.startSpeed = 0.15f;
            twinkles.cameraOffset = 0.6f;
          }};
}

Template SparkleTrail(Color color) {
  return {"SparkleTrail", [=](Node* root) {
            ParticleSystem& twinkles = Looped(AddTwinkles(root, color), 5);
            // Adds to the steady rate, so the trail thickens with speed: at 2 units a second, 5 +
            // 18 = 23 twinkles a second.
            twinkles.ratePerUnit = 9;
            // Bounds the trail when the node is moved very fast.
            twinkles.maxParticles = 80;
            twinkles.radius = 0.25f;
            twinkles.startSpeed = {0, 0.5f};
          }};
}

Template Aura(Color color) {
  return {"Aura", [=](Node* root) {
            ParticleSystem& motes = Looped(AddTwinkles(root, color), 18);
            // The only layer is on the root, so this tilts the root itself to aim the cone at the
            // sky. AddEffect and AddRunningEffect set just position and scale and keep the tilt;
            // setting a rotation on the copy would replace it.
            root->SetLocalEuler({-90, 0, 0});
            motes.shape = EmitterShape::Cone;
            motes.coneAngle = 8;
            motes.radius = 1;
            motes.startSpeed = 0.3f;
            motes.startSize = {0.16f, 0.36f};
            motes.lifetime = {1, 1.6f};
            motes.gravity = -0.04f;
          }};
}

Template Aim(Color color) {
  return {"Aim", [=](Node* root) {
            ParticleSystem& ring = AddHalo(root, Picture::Ring, WithAlpha(color, 0.8f), 0.5f, 0.7f);
            // Each ring closes in from 0.5 to 0.175, which draws the eye to the point aimed at.
            ring.sizeOverLife = Curve::Linear(1, 0.35f);
            ring.cameraOffset = 0.2f;
          }};
}

Template Smoke(Color color) {
  return {"Smoke", [=](Node* root) {
            ParticleSystem& clouds = Looped(AddLayer(root, {Picture::Cloud}, color), 10);
            clouds.radius = 0.1f;
            clouds.startSpeed = {0.1f, 0.3f};
            clouds.startSize = {0.55f, 0.9f};
            clouds.lifetime = {1.1f, 1.5f};
            clouds.spin = {-35, 35};
            clouds.gravity = -0.25f;
            clouds.drag = 1.2f;
            clouds.sway = 0.12f;
            // The clouds go on growing while they fade from 45% of their life, so they thin out
            // without shrinking.
            clouds.sizeOverLife = {{0, 0.2f}, {0.6f, 0.9f}, {1, 1}};
            clouds.colorOverLife = FadeOut(0.45f);
          }};
}

Template Fire(Color color) {
  return {"Fire", [=](Node* root) {
            AddHalo(root, Picture::Glow, WithAlpha(Lighter(color, 0.3f), 0.4f), 2, 0.5f);
            AddFlames(root, color, 0.9f);
            // A smaller, yellower flame set nearer the camera forms the bright heart of the larger
            // one.
            AddFlames(root, Lerp(color, Rgb(0xfff27a), 0.85f), 0.55f).cameraOffset = 0.15f;
            ParticleSystem& embers = Looped(AddSparks(root, color), 8);
            embers.startSpeed = {0.5f, 1.5f};
            embers.lifetime = {0.6f, 1};
            // Turns the falling sparks of AddSparks into embers that rise.
            embers.gravity = -0.8f;
          }};
}

Template Fizz(Color color) {
  return {"Fizz", [=](Node* root) {
            AddHalo(root, Picture::Glow, Lighter(color, 0.3f), 0.7f, 0.2f).cameraOffset = 0.2f;
            Looped(AddSparks(root, color), 70).startSpeed = {1.5f, 3.5f};
            // At 0.14 seconds a new sprite comes every 0.07, each at a random angle, which reads
            // as a flicker.
            ParticleSystem& heart = AddHalo(root, Picture::Twinkle, kWhite, 0.5f, 0.14f);
            heart.startRotation = kAnyAngle;
            heart.cameraOffset = 0.2f;
          }};
}

Template Spray(Color color) {
  return {"Spray", [=](Node* root) {
            // Drops live 0.55 seconds on average, so about 33 are in the air at once.
            ParticleSystem& drops = Looped(AddDrops(root, color), 60);
            drops.shape = EmitterShape::Cone;
            drops.coneAngle = 18;
            drops.startSpeed = {2.5f, 4.5f};
            drops.startSize = {0.07f, 0.16f};
            drops.gravity = 0.5f;
          }};
}

Template Suction(Color color) {
  return {"Suction", [=](Node* root) {
            // The ring shrinks from 1.5 to 0.3 to suggest a pull towards the node.
            AddHalo(root, Picture::Ring, WithAlpha(color, 0.5f), 1.5f, 0.4f).sizeOverLife =
                Curve::Linear(1, 0.2f);
            ParticleSystem& air = Looped(AddLayer(root, {Picture::Disc}, color), 60);
            // The streaks start ahead of the node and fly back. The ring above has taken the root,
            // so this is a child and its offset survives the placing of the effect.
            air.node()->SetLocalPosition(1.1f * kForward);
            air.shape = EmitterShape::Cone;
            air.radius = 0.75f;
            air.coneAngle = 34;
            // The negative speed sends them against the cone's direction: 4 × 0.28 = 1.12 units,
            // just about the distance to the node. The slant fits too, since 0.75 / tan 34° is
            // about 1.1, so streaks from the rim meet there. Radius, angle, speed, lifetime and
            // offset have to be changed together.
            air.startSpeed = -4;
            air.startSize = {0.03f, 0.05f};
            air.lifetime = 0.28f;
            air.stretch = 0.09f;
            air.space = Space::Local;
            air.colorOverLife = FadeInAndOut();
          }};
}

Template Bubbles(Color color) {
  return {"Bubbles", [=](Node* root) {
            ParticleSystem& bubbles = Looped(AddLayer(root, {Picture::Bubble}, kWhite), 12);
            bubbles.palette = {color, Lighter(color, 0.8f)};
            bubbles.radius = 0.6f;
            bubbles.startSpeed = {0.2f, 0.7f};
            bubbles.startSize = {0.15f, 0.45f};
            bubbles.lifetime = {1, 1.7f};
            bubbles.gravity = -0.14f;
            bubbles.drag = 1;
            bubbles.sway = 0.12f;
            // In the last 7% of life the bubble swells to 1.4 of its size while it fades out,
            // which makes it pop.
            bubbles.sizeOverLife = {{0, 0}, {0.15f, 0.9f}, {0.93f, 1}, {1, 1.4f}};
            bubbles.colorOverLife = FadeOut(0.92f);
          }};
}

Template Snow(Color color) {
  return {"Snow", [=](Node* root) {
            // An empty system on the root makes the flakes a child, so their height and tilt are
            // not lost when the effect is positioned. It also removes the copy.
            root->Add<ParticleSystem>()->removesItself = true;
            ParticleSystem& flakes =
                Looped(AddLayer(root, {Picture::Snowflake, Picture::Glow}, color), 16);
            flakes.node()->SetLocalPosition(4.f * kUp);
            // Turns the forward axis, along which the flakes start, to the ground. The box turns
            // with it, so its third side, 4, runs vertically.
            flakes.node()->SetLocalEuler({90, 0, 0});
            flakes.shape = EmitterShape::Box;
            flakes.boxSize = {6, 3, 4};
            flakes.startSpeed = {0.9f, 1.5f};
            flakes.startSize = {0.12f, 0.3f};
            // At 0.9 to 1.5 units a second, five seconds carry a flake some 4.5 to 7.5 units, past
            // the node four units below. About 80 are alive at once.
            flakes.lifetime = 5;
            flakes.spin = {-50, 50};
            flakes.sway = 0.2f;
            flakes.colorOverLife = FadeInAndOut(0.1f);
          }};
}

}  // namespace eggshelf::effects
