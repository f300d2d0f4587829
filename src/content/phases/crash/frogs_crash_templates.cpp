/*
 * Builds two crash variants around one pond with a frog on either side. In the first the frogs
 * face a chocolate egg; in the second a swarm of flies circles a nest. Both builders start with
 * SetUpTapPhase, because the later steps use the egg spot it makes and replace some of its
 * settings, and then call AddPond for the frogs and their sounds. The nest variant goes on to aim
 * the hit mask at the flies and to give the nest's sticks bodies.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effect_parts.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/fillings.h"
#include "content/egg/set_eggs.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/prop_rig.h"
#include "content/tools/tether.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/animator.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/phases/crash/frogs_crash_phase.h"
#include "game/tools/frogs/fly.h"
#include "game/tools/frogs/frog.h"

namespace eggshelf {
namespace {

constexpr char kCritters[] = "props/critters";
// Flies share the layer of the egg's parts.
constexpr Layer kFlyLayer = kEggPartLayer;

// Joins bundle and piece into one model path, so "frog" becomes "props/critters#frog".
Node* AddCritter(Node* parent, const std::string& name, const ModelLook& look = {}) {
  return AddModel(parent, kCritters + ("#" + name), look);
}

// With side -1 or 1 the idle clip lasts 1.1 or 1.5 seconds, so the two frogs do not breathe in
// step. Key times are shares of the clip's length.
void AnimateFrog(Node* frog, Node* model, float side) {
  Node* head = model->Find("head");
  Node* throat = model->Find("throat");
  Clip idle(1.3f + 0.2f * side), snap(0.55f);
  idle.Scale(throat, Curve{{0, 1}, {0.3f, 1.28f}, {0.6f, 1}})
      .Scale(model, {{0, kOne}, {0.3f, {1.02f, 0.97f, 1.02f}}, {1, kOne}});
  // The head is thrown back within 0.08 of 0.55 seconds, about 0.04, and stays there until nearly
  // half way. The throat swells after that, once the head is coming down. Every track ends at
  // rest, so that idle can take over without a jump.
  snap.Turn(head, {{0, kZero}, {0.08f, {44, 0, 0}}, {0.48f, {38, 0, 0}}, {0.6f, kZero}})
      .Turn(model, {{0, kZero}, {0.12f, {10, 0, 0}}, {0.6f, kZero}})
      .Scale(model,
             {{0, kOne}, {0.15f, {0.92f, 1.16f, 0.92f}}, {0.68f, {1.12f, 0.88f, 1.12f}}, {1, kOne}})
      .Scale(throat, Curve{{0.55f, 1}, {0.72f, 1.6f}, {1, 1}});
  // The tiny fade lets the shot start almost at once; a longer one would swallow the quick turn of
  // the head.
  frog->Add<Animator>()->states = {
      {.name = "idle", .clip = idle, .loops = true},
      {.name = "shoot", .clip = snap, .trigger = "shoot", .next = "idle", .fade = 0.02f}};
}

/// On the lily pad of that side.
Frog* AddFrog(Node* pond, float side) {
  // The rules turn it toward the egg; the model is turned back a little, to show its face.
  constexpr float kYaw = 100, kGlance = 48;
  // Multiplying by side mirrors the place, and below it the turns, for the other frog.
  Node* node = pond->AddChild("Frog", {0.68f * side, 0.06f, -0.95f});
  node->SetLocalEuler({0, -side * kYaw, 0});
  Node* model = AddCritter(node, "frog");
  // Adds to the node's own turn: for side 1 that is -100 + 180 - 48 = 32 degrees, for side -1 it
  // is 328, which is -32, the mirror image.
  model->SetLocalEuler({0, 180 - side * kGlance, 0});
  AnimateFrog(node, model, side);

  auto* frog = node->Add<Frog>();
  frog->rotationLimitScale = {0.85f, 1.2f};
  frog->firePoint = model->Find("mouth");
  // A child of the frog's node and not of the model, so the snapping head does not carry it along.
  // The tether from the mouth spans the gap wherever the tip goes.
  frog->tongue = node->AddChild("Tongue");
  frog->tongue->SetPosition(frog->firePoint->position() + 0.04f * kUp);
  frog->scaleDownPartDuration = 0.15f;
  AddCritter(frog->tongue, "tongue_tip");
  AddCritter(frog->firePoint, "tongue")->Add<Tether>()->end = frog->tongue;
  return frog;
}

// Takes the base that both phases share, and needs nothing from SetUpTapPhase. The frog of side -1
// comes first in the list.
void AddPond(FrogPondPhase& phase, const std::string& ambience) {
  phase.frogsContainer = AddPropContainer(phase.node(), kZero);
  Node* pond = phase.frogsContainer.node;
  AddCritter(pond, "pond",
             {.material = SharedMaterial("Lit"), .receivesShadows = true, .castsShadows = false});
  for (float side : {-1, 1}) phase.frogs.push_back(AddFrog(pond, side));
  phase.phaseStartSound = SoundNamed(ambience);
  phase.hitSound = SoundNamed("frog_gulp");
}

void BuildFrogs(Node* root) {
  auto* phase = root->Add<FrogsCrashPhase>();
  SetUpTapPhase(*phase);
  AddPond(*phase, "pond_ambience");
  phase->hitFx = AddEffect(root, ChocolateHit());
  Node* egg = phase->eggSpot->node()->AddChild("Egg");
  // The template is built straight onto the node, so its ChocolateEgg can be fetched on the next
  // line, but not before.
  ChocolateEggTemplate(ChosenSetLook()).build(egg);
  phase->chocolateEgg = egg->Get<ChocolateEgg>();
}

// At 3 a second and 0.6 seconds of life, about two specks are in the air at a time. They start
// without speed, so gravity alone makes them fall.
void BuildSpecks(Node* root) {
  ParticleSystem& specks = effects::AddLayer(root, {effects::Picture::Disc}, Rgb(0x6b5a8e, 0.6f));
  specks.loops = true;
  specks.duration = 1;
  specks.rate = 3;
  specks.startSpeed = 0;
  specks.startSize = {0.03f, 0.05f};
  specks.lifetime = 0.6f;
  specks.gravity = 0.15f;
  specks.sizeOverLife = effects::ShrinkAtEnd();
}

/// A wavy ring around the capsule, one way or the other.
Spline FlyLoop(float radius, float turn, float startAngle) {
  constexpr int kPoints = 12;
  constexpr float kWave = 0.09f;
  std::vector<Vec3> points;
  for (int i = 0; i < kPoints; ++i) {
    // The 12 points lie 30 degrees apart and end at 330, since the loop closes itself and a point
    // at 360 would double the first. The height runs through three waves a round, four points to
    // each.
    const float angle = startAngle + turn * 360 * i / kPoints;
    points.push_back(Euler(0, angle, 0) * kBack * radius +
                     kUp * kWave * std::sin(3 * angle * kDegToRad));
  }
  return {points, {.smooth = true, .loops = true}};
}

Fly* AddFly(Node* root, float height) {
  constexpr float kFingerRadius = 0.36f;  // Far larger than the fly, for small hands.
  Node* node = root->AddChild("Fly", stage::kEggCenter + height * kUp);
  node->layer = kFlyLayer;
  auto* reach = node->Add<SphereCollider>();
  reach->radius = kFingerRadius;
  // A trigger pushes nothing, so this wide sphere does not shove the bodies it passes through.
  reach->isTrigger = true;

  auto* fly = node->Add<Fly>();
  fly->maxAngleOffset = 14;
  fly->pathSpot = node->AddChild("Path");
  fly->body = node->AddChild("Body");
  Node* model = AddCritter(fly->body, "fly", {.castsShadows = false});
  model->SetLocalScale(1.1f);
  Clip buzz(0.11f);
  // The wings turn opposite ways, about nine beats a second.
  buzz.Turn(model->Find("wingL"), {{0, kZero}, {0.5f, {0, 0, 42}}, {1, kZero}})
      .Turn(model->Find("wingR"), {{0, kZero}, {0.5f, {0, 0, -42}}, {1, kZero}});
  fly->animator = node->Add<Animator>();
  fly->animator->states = {{.name = "buzz", .clip = buzz, .loops = true}};
  fly->poopFx = AddEffect(fly->body, {"Specks", BuildSpecks});
  fly->trail = AddStreak(fly->body, WithAlpha(kWhite, 0.9f), 0.07f);
  fly->trail->time = 0.6f;
  return fly;
}

void AddSwarm(Node* root) {
  constexpr int kFlies = 8;
  constexpr float kLowest = -0.25f, kHighest = 1.1f, kGoldenAngle = 137.5f;
  for (int i = 0; i < kFlies; ++i) {
    // Dividing by 7.f spreads the eight flies evenly from the lowest to the highest, about 0.19
    // apart; whole numbers would put all but the last at the bottom.
    Fly* fly = AddFly(root, Lerp(kLowest, kHighest, i / (kFlies - 1.f)));
    // Neighbours in height circle in opposite directions and start 137.5 degrees apart, so they do
    // not bunch up. Flies 0, 3 and 6 take the wider ring, and are also the slowest.
    fly->vertexPath = FlyLoop(i % 3 ? 0.92f : 1.05f, i % 2 ? 1 : -1, i * kGoldenAngle);
    fly->moveSpeed = 0.85f + 0.15f * (i % 3);
  }
}

void BuildNest(Node* root) {
  auto* phase = root->Add<FrogsNestCrashPhase>();
  // There is no egg to turn here, so no probe is made.
  SetUpTapPhase(*phase, false);
  AddPond(*phase, "flies_ambience");
  // Must follow SetUpTapPhase, which sets a mask of its own.
  phase->hitMask = MaskOf(kFlyLayer);
  phase->hitFx =
      AddEffect(root, effects::GoneWithin(effects::Scaled(effects::StarBurst(), 0.35f), 0.45f));
  phase->capsuleTarget = root->AddChild("CapsuleTarget", stage::kEggCenter);
  phase->nestTransform = AddNest(phase->eggSpot->node());
  for (Node* stick : phase->nestTransform->children()) {
    auto* body = stick->Add<RigidBody>();
    // Kinematic bodies ignore gravity and knocks, so the nest holds its shape for as long as this
    // is set.
    body->isKinematic = true;
    body->mass = 0.028f;
  }
  AddSwarm(root);
}

}  // namespace

// The same constant names the bundle here and begins the model paths in AddCritter, so the two
// cannot drift apart.
AssetRef<Template> FrogsCrashTemplate() {
  return CrashVariant({"FrogsCrashPhase", BuildFrogs}, {kCritters});
}
AssetRef<Template> FrogsNestCrashTemplate() {
  return CrashVariant({"FrogsNestCrashPhase", BuildNest}, {kCritters, kFillings});
}

}  // namespace eggshelf
