// The three wrappers that open while they are held.
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/foil/foil_stage.h"
#include "content/phases/foil/packet.h"
#include "content/stage/stage.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/deformed_renderer.h"
#include "engine/tween/animator.h"
#include "game/phases/foil/hold_foil_phase.h"
#include "game/phases/foil/pokeball.h"
#include "game/phases/foil/roblox_physic.h"

namespace eggshelf {
namespace {

constexpr float kGivesWay = 0.9f;  // The share of the opening that the finger has to hold.

/// Builds what the three share, and gives the node for the wrapper's looks.
Node* Furnish(HoldFoilPhase& phase, float eggScale, const Template& holdFx,
              const Template& openFx) {
  // The phase has to be on its node already, since everything is hung from there. The builder then
  // fills the returned body and ends with Animate.
  Node* root = phase.node();
  phase.phaseView = AddView(root, stage::kEggView);
  phase.animationSpeedRise = 0.52f;
  phase.animationSpeedDrop = 0.8f;
  // The clips are keyed to the same constant, so the pose in which the wrapper gives way and the
  // phase's threshold move together.
  phase.openDetectTime = kGivesWay;
  phase.eggSpot = root->AddChild("EggSpot", stage::kEggCenter);
  phase.chocolateEggTransform = phase.eggSpot->AddChild("EggHolder");
  phase.chocolateEggTransform->SetLocalScale(eggScale);
  phase.egg = AddEggPlace(phase.chocolateEggTransform);
  phase.holdFx = AddEffect(root, holdFx, stage::kEggCenter + 0.5f * kBack, 1.15f);
  phase.openFx = AddEffect(root, openFx, stage::kEggCenter);

  // Not on the stand, which is gone before the last of the wrapper is.
  Node* prop = root->AddChild("Wrapper", stage::kEggCenter);
  // The body is what gets hidden at the end. The animator and the Pokeball sit above it on the
  // prop, so hiding it does not switch them off in the middle of the clip.
  Node* body = prop->AddChild("Body");
  phase.pokeball = prop->Add<Pokeball>();
  phase.pokeball->root = body->AddChild("Root");
  phase.pokeball->animator = prop->Add<Animator>();
  phase.pokeball->hideObjects = {body};
  // The wrapper is no child of the spot, so it has to be named as a part besides.
  phase.arrival.eggSpot = phase.eggSpot;
  phase.arrival.eggParts = {prop};
  return body;
}

/// Swings to and fro, ever wider, until the wrapper gives way; and then goes to `last`.
Clip::Keys Tremble(Vec3 swing, Vec3 drift = kZero, Vec3 last = kZero) {
  constexpr int kSwings = 22;
  Clip::Keys keys;
  for (int i = 0; i <= kSwings; ++i) {
    const float share = static_cast<float>(i) / kSwings;
    // Starts from rest, so the closed wrapper is not turned at time 0. Then the swing grows from
    // 0.43 of its size at the first step to all of it at the last.
    const float strength = i == 0 ? 0 : 0.4f + 0.6f * share;
    // Odd steps add the swing and even ones take it away, about a line that drifts. A leaf of the
    // orb, with a drift of 19 degrees and a swing of 0.6, is at 18.4 when it gives way, and goes
    // on to 50.
    keys.push_back({share * kGivesWay, drift * share + swing * (i % 2 ? strength : -strength)});
  }
  keys.push_back({1, last});
  return keys;
}

// The opening is placed by its time parameter, so it can run back as well as forth. The leaving
// clip starts on a trigger with no fade, so its first keys must match the last ones of the
// opening, or the wrapper jumps.
void Animate(Pokeball* prop, const Clip& opening, Clip leaving) {
  // Added to a copy, just before the end of the clip, when the pieces have all but shrunk away.
  leaving.Call(0.98f, prop, [prop] { prop->HideObjectsAfterOpen(); });
  prop->animator->states = {{.name = "open", .clip = opening, .timeParameter = "time"},
                            {.name = "hide", .clip = leaving, .trigger = "hide", .fade = 0}};
}

void BuildPacket(Node* root) {
  const SetLook& set = ChosenSetLook();
  const auto& [main, second, accent, backdrop] = set.palette;
  auto* phase = root->Add<PacketFoilPhase>();
  Node* body = Furnish(*phase, 0.66f, effects::Glitter(accent),
                       effects::Confetti({main, second, accent, kWhite}));
  phase->holdSound = SoundNamed("packet_hold");
  phase->openSound = SoundNamed("packet_open");
  phase->delayToResetChocolateEgg = 0.15f;
  // The clip captures this by value: it is just two pointers, so the clip may outlive the local.
  const TearablePacket packet(body, set);
  phase->renderers = {packet.strip, packet.bag};

  Clip opening;
  opening.Turn(body, Tremble({0, 0, 1.6f}))
      .Move(phase->pokeball->root, {{0.55f, kZero}, {1, {0, 0.55f, 0}}})
      .Value(body, Curve::Linear(),
             [packet](float torn) { packet.strip->amount = packet.bag->amount = torn; });
  Clip leaving(0.45f);
  leaving.Move(packet.strip->node(), {{0, kZero}, {1, {2.2f, 1.6f, 0}}})
      .Scale(packet.strip->node(), Curve{{0.5f, 1}, {1, 0}})
      .Move(packet.bag->node(), {{0, kZero}, {0.6f, {0, -1.2f, 0}}, {1, {0, -1.45f, 0}}})
      .Scale(packet.bag->node(), {{0, kOne}, {0.6f, {1.15f, 0.25f, 1.3f}}, {1, kZero}});
  Animate(phase->pokeball, opening, leaving);
}

void BuildOrb(Node* root) {
  constexpr int kLeaves = 4;
  constexpr float kAjar = 19, kWideOpen = 50, kFlat = 100;  // Degrees.
  const SetLook& set = ChosenSetLook();
  auto* phase = root->Add<PokeballFoilPhase>();
  Node* body = Furnish(*phase, 0.72f, effects::Glitter(set.palette.accent),
                       effects::StarBurst(set.palette.accent));
  phase->holdSound = SoundNamed("ball_hold");
  phase->openSound = SoundNamed("ball_open");
  phase->pokeball->scaleDownWhilePress = true;
  // Squeezed to 0.88 by the time it gives way, and back at full size when it is open.
  phase->pokeball->scaleDownCurve = {{0, 1}, {0.15f, 0.93f}, {kGivesWay, 0.88f}, {1, 1}};
  Node* orb = AddCoatedModel(body, "props/holders#orb", set);
  Node* key = orb->Find("key");
  phase->renderers = {orb->Find("leaf0")->Get<Renderer>(), orb->Find("foot")->Get<Renderer>(),
                      key->Get<Renderer>()};

  Clip opening, leaving(0.48f);
  const Vec3 popped{0, 0.6f, 0};
  // Three whole turns, so the key ends facing as it began and the leaving clip can start from
  // zero.
  opening.Turn(key, {{0, kZero}, {1, {0, 1080, 0}}})
      .Move(key, {{0, kZero}, {kGivesWay, {0, 0.2f, 0}}, {1, popped}});
  leaving.Turn(key, {{0, kZero}, {1, {0, 540, 0}}})
      .Move(key, {{0, popped}, {1, 3.f * popped}})
      .Scale(key, Curve{{0.4f, 1}, {1, 0}})
      .Move(orb, {{0, kZero}, {1, {0, -1.2f, 0}}})
      .Scale(orb, Curve{{0.35f, 1}, {1, 0}});
  for (int i = 0; i < kLeaves; ++i) {
    Node* leaf = orb->Find("leaf" + std::to_string(i));
    // Quarter turns keep the hinge along a single axis, so multiplying it by degrees gives a plain
    // turn about that axis.
    const Vec3 hinge = Euler(0, -90.f * i, 0) * kLeft;
    opening.Turn(leaf, Tremble(hinge * 0.6f, hinge * kAjar, hinge * kWideOpen));
    leaving.Turn(leaf, {{0, hinge * kWideOpen}, {0.4f, hinge * kFlat}});
  }
  Animate(phase->pokeball, opening, leaving);
}

void BuildStack(Node* root) {
  constexpr float kSwell = 0.17f;
  const SetLook& set = ChosenSetLook();
  auto* phase = root->Add<RobloxFoilPhase>();
  Node* body = Furnish(*phase, 0.64f, effects::Glitter(), effects::Scaled(effects::Puff(), 1.4f));
  phase->holdSound = SoundNamed("blocks_hold");
  phase->openSound = SoundNamed("blocks_burst");
  phase->pokeball->node()->Add<RobloxPhysic>();

  Clip opening, leaving(1.25f);
  Node* stack = AddCoatedModel(body, "props/holders#stack", set);
  // A copy, since the loop adds carriers to the stack and takes the bricks out of it.
  for (Node* brick : std::vector(stack->children())) {
    // The simulation moves a carrier, and the animator the brick on it. Carriers sit off
    // centre, so that no brick is thrown straight up and falls back through the egg.
    const Vec3 place = brick->localPosition();
    Node* carrier = stack->AddChild("Carrier", place * Vec3(1, 0.5f, 1) + 0.2f * kForward);
    auto* weight = carrier->Add<RigidBody>();
    // Keeps the simulation from moving the carrier while the opening clip shakes the brick on it.
    weight->isKinematic = true;
    weight->mass = 0.12f;
    brick->SetParent(carrier);
    phase->renderers.push_back(brick->Get<Renderer>());
    // Counted after the brick is added: the first rattles one way, the second the other, and so
    // on.
    const Vec3 rattle = Vec3(1.5f, 2, 2.5f) * (phase->renderers.size() % 2 ? 1.f : -1.f);
    // The offset grows with the distance from the middle: a brick 1 away moves out by 0.0425 at
    // first and by 0.17 in the end, so gaps open though no brick grows.
    opening.Move(brick, {{0, kZero}, {0.1f, place * kSwell / 4.f}, {kGivesWay, place * kSwell}})
        .Turn(brick, Tremble(rattle));
    leaving.Move(brick, {{0, place * kSwell}}).Scale(brick, Curve{{0.2f, 1}, {0.8f, 0}});
  }
  Animate(phase->pokeball, opening, leaving);
}

}  // namespace

// Needs no bundle of its own, as the packet's meshes are built in code.
AssetRef<Template> PacketFoilTemplate() {
  return FoilVariant({"PacketFoilPhase", BuildPacket}, {});
}
AssetRef<Template> PokeballFoilTemplate() {
  return FoilVariant({"PokeballFoilPhase", BuildOrb}, {"props/holders"});
}
AssetRef<Template> RobloxFoilTemplate() {
  return FoilVariant({"RobloxFoilPhase", BuildStack}, {"props/holders"});
}

}  // namespace eggshelf
