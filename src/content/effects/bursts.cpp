// The effects that play once.
#include "content/effects/effect_parts.h"

namespace eggshelf::effects {
namespace {

/// One sprite that swells to `size` and fades.
ParticleSystem& AddSwell(Node* root, Picture picture, Color color, float size, float seconds) {
  ParticleSystem& swell = AddLayer(root, {picture}, color);
  // A single particle at time 0 which, with no speed, stays where the node is.
  swell.bursts = {{0, 1}};
  swell.startSpeed = 0;
  swell.startSize = size;
  swell.lifetime = seconds;
  // Factors on the start size: a swell of size 3 begins at 0.6, reaches 2.25 after 35% of its life
  // and 3 at the end.
  swell.sizeOverLife = {{0, 0.2f}, {0.35f, 0.75f}, {1, 1}};
  // Opacity holds for the first 30% of life, which is 0.42 seconds of a 1.4 second swell.
  swell.colorOverLife = FadeOut(0.3f);
  swell.cameraOffset = 0.5f;
  return swell;
}

ParticleSystem& AddClouds(Node* root, Color color, int count, float size) {
  ParticleSystem& clouds = AddLayer(root, {Picture::Cloud}, color);
  clouds.bursts = {{0, count}};
  clouds.radius = 0.3f * size;
  clouds.startSpeed = {3 * size, 5.5f * size};
  clouds.startSize = {0.7f * size, 1.2f * size};
  clouds.lifetime = {0.4f, 0.65f};
  clouds.startRotation = {-40, 40};
  clouds.spin = {-50, 50};
  clouds.drag = 5;
  // Negative gravity lifts the clouds slightly once drag has braked their fast start.
  clouds.gravity = -0.12f;
  clouds.sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.5f, 0.8f}, {1, 0}};
  clouds.cameraOffset = 0.3f;
  return clouds;
}

/// Small things that tumble away and fall.
ParticleSystem& AddBits(Node* root, std::vector<Picture> pictures, Color color, int count) {
  ParticleSystem& bits = AddLayer(root, std::move(pictures), kWhite);
  // The layer itself is white so that the palette decides the tint. The plain colour is listed
  // twice to outweigh the paler one.
  bits.palette = {color, color, Lighter(color, 0.22f)};
  bits.bursts = {{0, count}};
  bits.radius = 0.15f;
  bits.startSpeed = {1.5f, 4};
  bits.startSize = {0.07f, 0.2f};
  bits.lifetime = {0.6f, 1};
  bits.startRotation = kAnyAngle;
  bits.spin = {-400, 400};
  bits.gravity = 1;
  bits.drag = 1;
  bits.sizeOverLife = ShrinkAtEnd();
  bits.cameraOffset = 0.3f;
  return bits;
}

void AddSparkles(Node* root, Color color, float radius) {
  ParticleSystem& twinkles = AddTwinkles(root, color);
  // Three waves, 21 twinkles in all, so that they pop up in turn over 0.22 seconds and not at
  // once.
  twinkles.bursts = {{0, 10}, {0.1f, 6}, {0.22f, 5}};
  twinkles.radius = radius;
  twinkles.startSpeed = {0.6f, 2.2f};
  twinkles.drag = 3;
  twinkles.cameraOffset = 0.6f;
}

/// Turns a layer's forward axis, along which cones emit, to the sky.
void PointUp(ParticleSystem& layer, float coneAngle) {
  // This turns the layer's whole node. Both callers pass a layer that was added after another, so
  // it is a child that turns, and the root's rotation stays free for whoever places the effect.
  layer.node()->SetLocalEuler({-90, 0, 0});
  layer.shape = EmitterShape::Cone;
  layer.coneAngle = coneAngle;
}

}  // namespace

Template Sparkles(Color color) {
  return {"Sparkles", [=](Node* root) { AddSparkles(root, color, 0.7f); }};
}

Template StarBurst(Color color) {
  // The colour is captured by value because the builder runs later, once for each copy, when the
  // argument is long gone.
  return {"StarBurst", [=](Node* root) {
            AddSwell(root, Picture::Glow, Lighter(color, 0.7f), 3, 0.3f);
            AddSwell(root, Picture::Ring, Lighter(color, 0.8f), 3, 0.4f);
            // AddBits supplies the palette, the burst at time 0, the small radius and the
            // lifetime; the lines below replace only what makes stars differ from debris.
            ParticleSystem& stars = AddBits(root, {Picture::Star}, color, 11);
            stars.shape = EmitterShape::Circle;
            stars.startSpeed = {4, 7};
            stars.startSize = {0.26f, 0.48f};
            stars.spin = {-200, 200};
            stars.drag = 4;
            stars.gravity = 0.2f;
            stars.sizeOverLife = PopAndShrink();
            stars.cameraOffset = 0.6f;
            AddSparkles(root, color, 1);
          }};
}

Template Reveal(Color color) {
  const auto rays = [=](Node* root) {
    ParticleSystem& fan = AddSwell(root, Picture::Rays, Lighter(color, 0.2f), 5.5f, 1.4f);
    fan.spin = -25;
    fan.colorOverLife = FadeOut(0.6f);
    // A negative offset moves the rays, and the glow after them, away from the camera and behind
    // the object at the node, while the twinkles at 0.6 come before it.
    fan.cameraOffset = -1;
    AddSwell(root, Picture::Glow, kWhite, 4, 1.4f).cameraOffset = -1;
    ParticleSystem& twinkles = AddTwinkles(root, color);
    // About 18 twinkles are emitted in 0.6 seconds. The last of them live at most 0.8 seconds
    // more, so they end at 1.4 together with the rays; a change to one of these times needs the
    // others to follow.
    twinkles.duration = 0.6f;
    twinkles.rate = 30;
    twinkles.radius = 1.2f;
    twinkles.startSpeed = 0.3f;
    twinkles.cameraOffset = 0.6f;
  };
  // The stars last about a second at most, so the rays still set the length of the whole.
  return Together({{"Reveal", rays}, StarBurst(color)});
}

Template Confetti(std::vector<Color> colors) {
  // The default argument is an empty list, which would otherwise be used as the palette itself.
  if (colors.empty())
    colors = {Rgb(0xff4f79), kGold, Rgb(0x35d0ff), Rgb(0x6be04f), Rgb(0xa36bff), Rgb(0xff8f33)};
  return {"Confetti", [=](Node* root) {
            AddSwell(root, Picture::Glow, kWhite, 2, 0.25f);
            // Paper is named twice to make it twice as frequent as discs or stars, as each entry
            // becomes a frame of its own. The count of 0 and the white are placeholders, replaced
            // by the bursts and palette below.
            ParticleSystem& paper = AddBits(
                root, {Picture::Paper, Picture::Paper, Picture::Disc, Picture::Star}, kWhite, 0);
            PointUp(paper, 55);
            paper.palette = colors;
            paper.bursts = {{0, 70}, {0.12f, 40}};
            // The wide range of speeds, braked by drag, spreads the pieces over many heights
            // before they flutter down.
            paper.startSpeed = {3, 12};
            paper.startSize = {0.13f, 0.23f};
            paper.lifetime = {1.6f, 2.6f};
            paper.spin = {-220, 220};
            paper.flips = {0.8f, 2};
            paper.drag = 3;
            paper.gravity = 0.6f;
            paper.sway = 0.15f;
          }};
}

Template Puff(Color color) {
  return {"Puff", [=](Node* root) { AddClouds(root, color, 12, 0.7f); }};
}

Template Crumbs(Color color) {
  return {"Crumbs", [=](Node* root) {
            // The flash comes first, so it sits on the root and its system is the one that removes
            // the copy.
            AddSwell(root, Picture::Twinkle, kWhite, 1, 0.13f);
            // Dust is the colour at full brightness; mixing in white alone would turn it grey.
            const Color bright{Vec3(color) / std::max({color.r, color.g, color.b, 0.01f}), 0.85f};
            // A brown of (0.4, 0.2, 0.1) is first scaled to (1, 0.5, 0.25) and then lightened to
            // (1, 0.75, 0.625), with opacity still 0.85. The floor of 0.01 keeps black from
            // dividing by zero; it ends up as a mid grey.
            AddClouds(root, Lighter(bright, 0.5f), 5, 0.22f);
            ParticleSystem& chips = AddBits(root, {Picture::Crumb, Picture::Chip}, color, 16);
            // So wide a cone is almost a half sphere around the forward axis, and it is left
            // unturned so that the node's rotation aims the chips.
            chips.shape = EmitterShape::Cone;
            chips.coneAngle = 85;
          }};
}

Template Splash(Color color) {
  return {"Splash", [=](Node* root) {
            AddSwell(root, Picture::Ring, Lighter(color, 0.6f), 1.3f, 0.3f);
            AddClouds(root, Lighter(color, 0.8f), 5, 0.3f);
            ParticleSystem& drops = AddDrops(root, color);
            // Only the drops are turned to the sky; the ring and clouds keep the orientation of
            // the root.
            PointUp(drops, 75);
            drops.bursts = {{0, 20}};
            drops.startSpeed = {2, 4.2f};
            drops.cameraOffset = 0.4f;
          }};
}

Template Sparks(Color color) {
  return {"Sparks", [=](Node* root) {
            AddSwell(root, Picture::Twinkle, Lighter(color, 0.8f), 1.4f, 0.16f);
            // AddSparks sets neither bursts nor a rate, so a burst is given here, where the
            // looping effects give a rate.
            AddSparks(root, color).bursts = {{0, 24}};
          }};
}

Template Ring(Color color) {
  return {"Ring", [=](Node* root) { AddSwell(root, Picture::Ring, color, 2.4f, 0.45f); }};
}

Template Explosion(Color color) {
  return {"Explosion", [=](Node* root) {
            AddSwell(root, Picture::Ring, Lighter(color, 0.8f), 3.4f, 0.35f);
            ParticleSystem& smoke = AddClouds(root, Rgb(0x8d7f9e), 9, 0.85f);
            // The smoke starts 0.06 seconds after the coloured clouds and outlives them, 0.95
            // seconds at most against 0.65, so it is what remains when the fire has gone.
            smoke.bursts[0].time = 0.06f;
            smoke.lifetime = {0.6f, 0.95f};
            smoke.gravity = -0.35f;
            AddClouds(root, color, 10, 0.8f).cameraOffset = 0.5f;
            // The hot core is smaller, paler and shorter-lived. Its camera offset of 0.7 puts it
            // before the coloured clouds at 0.5, which in turn cover the smoke at 0.3.
            ParticleSystem& core = AddClouds(root, Lerp(color, Rgb(0xfff27a), 0.8f), 7, 0.55f);
            core.lifetime = {0.25f, 0.45f};
            core.cameraOffset = 0.7f;
            ParticleSystem& sparks = AddSparks(root, Lerp(color, kGold, 0.6f));
            sparks.bursts = {{0, 20}};
            sparks.startSpeed = {6, 11};
            AddSwell(root, Picture::Glow, kWhite, 3, 0.14f);
          }};
}

Template Hearts(Color color) {
  return {"Hearts", [=](Node* root) {
            ParticleSystem& hearts = AddBits(root, {Picture::Heart}, color, 7);
            // Added to the 7 hearts that AddBits releases at time 0, which makes 11 in two waves.
            hearts.bursts.push_back({0.15f, 4});
            hearts.startSize = {0.25f, 0.5f};
            hearts.lifetime = {0.9f, 1.3f};
            hearts.startRotation = {-20, 20};
            hearts.spin = {-15, 15};
            hearts.drag = 3.5f;
            // Replaces the falling gravity of AddBits, so hearts float upwards.
            hearts.gravity = -0.35f;
            hearts.sway = 0.12f;
            hearts.sizeOverLife = PopAndShrink();
          }};
}

Template Leaves(Color color) {
  return {"Leaves", [=](Node* root) {
            ParticleSystem& leaves = AddBits(root, {Picture::Leaf}, color, 12);
            leaves.startSize = {0.22f, 0.4f};
            leaves.lifetime = {1, 1.6f};
            leaves.spin = {-140, 140};
            leaves.flips = {0.3f, 0.9f};
            // More drag and less gravity than ordinary bits, together with the flips and sway, let
            // the leaves flutter where crumbs would drop.
            leaves.drag = 3;
            leaves.gravity = 0.4f;
            leaves.sway = 0.2f;
          }};
}

Template SnowBurst(Color color) {
  return {"SnowBurst", [=](Node* root) {
            AddClouds(root, color, 8, 0.45f);
            AddBits(root, {Picture::Disc}, color, 14);
            // The tint multiplies the colour, so the default white gives the pale blue itself and
            // other colours are cooled by it. The discs above keep the full gravity of AddBits and
            // drop faster than these flakes.
            ParticleSystem& flakes = AddBits(root, {Picture::Snowflake}, color * Rgb(0xbfe8ff), 8);
            flakes.startSize = {0.2f, 0.34f};
            flakes.spin = {-120, 120};
            flakes.drag = 3;
            flakes.gravity = 0.3f;
          }};
}

}  // namespace eggshelf::effects
