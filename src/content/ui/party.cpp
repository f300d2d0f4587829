/*
 * Decorates festive screens with a sky, flags, balloons, confetti and titles that spring in. Most
 * pieces pair an entrance with an idle motion through `Animate`, which plays the entrance afresh
 * when the node is activated. `WhenShown` ties an action to the same moment.
 */
#include "content/ui/party.h"

#include "content/effects/effects.h"
#include "content/ui/sunburst.h"
#include "engine/tween/animator.h"

namespace eggshelf::ui {
namespace {

// Runs its action whenever it is enabled. `Enabled` calls it without a check, so it must have been
// set by then.
class ShowListener : public Component {
 public:
  Action action;

 private:
  void Enabled() override { action(); }
};

/// Plays `entrance` once each time that the node is activated, and then `idle` for ever.
void Animate(Node* node, Clip entrance, Clip idle = {}) {
  // An entrance should end in the pose that the idle clip starts from, or the node jumps between
  // the two.
  node->Add<Animator>()->states = {{.name = "enter", .clip = std::move(entrance), .next = "idle"},
                                   {.name = "idle", .clip = std::move(idle), .loops = true}};
}

void AddTwinkles(Node* parent) {
  static constexpr Vec2 kPlaces[] = {{-440, 430},  {420, 470},  {-350, 150},  {455, 90},
                                     {-470, -170}, {380, -260}, {-330, -520}, {300, -600}};
  // Sets both pace and size: the first sparkle is 62 pixels wide and takes 1.3 seconds, the last
  // 106 and 2.21, so they drift out of step.
  float seconds = 1.3f;
  for (const Vec2& place : kPlaces) {
    Node* twinkle = AddImage(parent, "sparkle", Square(seconds * 48, place), Rgb(0xfff6c8))->node();
    const Clip clip = Clip(seconds).Scale(twinkle, Curve{{0, 0.3f}, {0.5f, 1}, {1, 0.3f}});
    twinkle->Add<Animator>()->states = {{.name = "idle", .clip = clip, .loops = true}};
    // Each at a pace of its own.
    seconds += 0.13f;
  }
}

}  // namespace

void AddSky(Node* parent, const Sky& sky, Vec2 focus) {
  AddSunburst(parent,
              {.rim = sky.rim, .glow = sky.middle, .glowMiddle = focus, .raysMiddle = focus});
  AddTwinkles(parent);
}

void AddBunting(Node* parent) {
  Node* flags = AddImage(parent, "bunting", {anchor::kTop, {0, -100}, {1100, 220}})->node();
  // Drops in from 240 pixels above, dips 8 too far and settles.
  Animate(flags, Clip(0.6f).Move(flags, {{0, {0, 240, 0}}, {0.6f, {0, -8, 0}}, {1, kZero}}),
          Clip(2.6f).Scale(flags, {{0, kOne}, {0.5f, {1, 1.05f, 1}}, {1, kOne}}));
}

void AddBalloons(Node* parent) {
  for (const float side : {-1.f, 1.f}) {
    Node* bunch =
        AddImage(parent, "balloons", {anchor::kBottom, {side * 450, 330}, {330, 600}})->node();
    // Mirrors the right bunch. The sway is mirrored too, and the periods of 2.7 and 3.3 seconds
    // keep the two from moving in unison.
    bunch->SetLocalScale({-side, 1, 1});
    const Clip::Keys sway = {{0, kZero}, {0.5f, {0, 0, 4 * side}}, {1, kZero}};
    Animate(bunch, Clip(1.1f).Move(bunch, {{0, {0, -680, 0}}, {0.7f, {0, 20, 0}}, {1, kZero}}),
            Clip(3 + side * 0.3f)
                .Turn(bunch, sway)
                .Move(bunch, {{0, kZero}, {0.5f, {0, 26, 0}}, {1, kZero}}));
  }
}

ParticleSystem* AddConfettiCannons(Node* parent) {
  const Template cannons = effects::Together({effects::Confetti(), effects::Confetti()});
  ParticleSystem* both = AddInterfaceEffect(parent, cannons, 280);
  float side = -1;
  // Expects a child for each of the two effects. At 280 pixels to the unit, they stand 532 to the
  // left and right of the centre, just within the screen's half width of 540, and tilt opposite
  // ways.
  for (Node* cannon : both->node()->children()) {
    cannon->SetLocalPosition({side * 1.9f, 0.5f, 0});
    cannon->SetLocalEuler({0, 0, side * 18});
    side = -side;
  }
  return both;
}

Node* AddTitle(Node* parent, Hue hue, const std::string& text) {
  // `AddRibbon` gives the label, so its parent is taken to make the whole ribbon spring in.
  Node* ribbon = AddRibbon(parent, hue, kTitlePlace, text)->node()->parent();
  SpringIn(ribbon, 0.1f);
  return ribbon;
}

Text* AddNamePlate(Node* parent, const Place& place, const std::string& text) {
  Node* plate = AddImage(parent, "rounded", place, Rgb(0x6a3fd6))->node();
  // The frame reaches 6 pixels beyond the plate on each side.
  AddImage(plate, "frame", {.size = place.size + 12.f});
  return AddLabel(plate, text, {.position = {0, 4}, .size = place.size - Vec2{110, 20}}, 78);
}

void SpringIn(Node* node, float delay) {
  constexpr float kSeconds = 0.45f;
  const float length = delay + kSeconds;
  // Turns a share of the spring into a share of the whole clip, delay included. With a delay of
  // 0.1 seconds, the spring starts at 0.1 / 0.55 = 0.18 and overshoots at 0.59.
  const auto at = [&](float share) { return (delay + share * kSeconds) / length; };
  Animate(node, Clip(length).Scale(
                    node, Curve{{at(0), 0}, {at(0.5f), 1.18f}, {at(0.78f), 0.95f}, {1, 1}}));
}

void WhenShown(Node* node, Action action) {
  node->Add<ShowListener>([&](ShowListener& listener) { listener.action = std::move(action); });
}

}  // namespace eggshelf::ui
