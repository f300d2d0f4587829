/*
 * Builds the templates of two foil phases in which the foil is a ball to be tapped: a robot whose
 * plates are separate physics bodies, and a crab that unfolds along a single clip. Both builders
 * first call Furnish, which fills the fields they share and returns an empty ball node, and then
 * hang their own model, ball component and animator on it. The crab's two clips and its list of
 * steps are worked out from the same constants for taps and poses, so a change to one of these
 * shifts them together.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/egg/fillings.h"
#include "content/feedback/sound_library.h"
#include "content/phases/foil/foil_stage.h"
#include "content/stage/stage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "game/phases/foil/robo_foil_phase.h"
#include "game/phases/foil/roboball.h"
#include "game/phases/foil/roboball_animation.h"

namespace eggshelf {
namespace {

/// Builds what the two share, and gives the ball's node.
Node* Furnish(TapBallFoilPhase& phase, const std::string& sound, const Template& touchFx) {
  Node* root = phase.node();
  phase.phaseView = AddView(root, stage::kEggView);
  phase.eggSpot = root->AddChild("EggSpot", stage::kEggCenter);
  phase.foilSound = SoundNamed(sound);
  phase.touchFx = AddEffect(root, touchFx, stage::kEggCenter + 0.8f * kBack);
  phase.openFx =
      AddEffect(root, effects::StarBurst(ChosenSetLook().palette.accent), stage::kEggCenter);
  Node* ball = phase.eggSpot->AddChild("Ball");
  phase.arrival.eggSpot = phase.eggSpot;
  // Assigned, not appended, so a builder with further parts has to add them after Furnish, as
  // BuildCrab does.
  phase.arrival.eggParts = {ball};
  return ball;
}

RigidBody* MakePlate(Node* plate) {
  // A trigger: taps meet it, but it does not catch on its neighbours as it leaves.
  MakeHittable(plate)->isTrigger = true;
  auto* body = plate->Add<RigidBody>();
  // While kinematic, the plate ignores gravity and knocks and keeps its place in the robot; the
  // mass counts only once that is switched off.
  body->isKinematic = true;
  body->mass = 2.4f;
  return body;
}

void BuildRobot(Node* root) {
  constexpr float kSize = 1.14f;  // The egg fits inside at its full size.
  const SetLook& set = ChosenSetLook();
  auto* phase = root->Add<RoboFoilPhase>();
  Node* node = Furnish(*phase, "robo_tap", effects::Sparks());
  phase->arrival.targetEggScale = kSize;
  phase->chocolateEgg = AddStillFilling(phase->eggSpot, set);
  phase->delayToResetChocolateEgg = 0.3f;

  auto* ball = node->Add<Roboball>();
  phase->roboball = ball;
  Node* body = node->AddChild("Body");
  Node* robot = AddCoatedModel(body, "props/tap_balls#robot", set);
  robot->SetLocalScale(kSize);
  // Each direct child of the model becomes a plate, so any node added there turns into a tappable
  // body too.
  for (Node* plate : robot->children()) ball->partRgs.push_back(MakePlate(plate));
  ball->root = body->AddChild("Root");
  ball->hideObjects = {robot};
  ball->hitMask = kEggPartMask;
  ball->poofFxTemplate = effects::Scaled(effects::Puff(), 0.55f);

  Clip flinch(0.28f);
  // The flinch scales body, while kSize sits on the robot below it, so the two multiply: the dip
  // to 0.93 shows the robot at 0.93 * 1.14, about 1.06.
  flinch.Scale(body, Curve{{0, 1}, {0.2f, 0.93f}, {0.6f, 1.03f}, {1, 1}})
      .Turn(body, {{0, kZero}, {0.25f, {0, 0, 4}}, {0.6f, {0, 0, -3}}, {1, kZero}});
  ball->animator = node->Add<Animator>();
  ball->animator->states = {
      {.name = "rest"},
      {.name = "hit", .clip = flinch, .trigger = "hit", .next = "rest", .fade = 0.02f}};
}

// The crab's taps: one for each of its limbs, and the rest to lift its lid.
constexpr const char* kLimbs[] = {"legsL", "legsR", "clawL", "clawR", "eyeL", "eyeR"};
// Taps 1 to 6 bring out the limbs, 7 and 8 ease the lid up, and 9 throws it open. The count has to
// exceed the limbs by at least two, or the lid has no time between the last limb and the last tap.
constexpr int kCrabTaps = 9;
constexpr float kTapShare = 1.f / kCrabTaps;
constexpr Vec3 kLidLift{0, 0.4f, 0.4f}, kLidTilt{38, 0, 0}, kBowlDrop{0, -0.28f, 0};

// Lays the taps end to end in one clip, a ninth of it for each, so that the clip's time alone says
// how far the crab has unfolded. The limbs are looked up under body, so their model has to be
// attached before this is called.
Clip CrabWaking(Node* body, Node* lid, Node* bowl) {
  Clip waking;
  Clip::Keys rocking = {{0, kZero}};
  for (int tap = 0; tap < kCrabTaps; ++tap) {
    // The lean changes sides from tap to tap and is level at the end of each: tap 0 peaks at 0.056
    // and is upright at 0.111. Stopping between taps thus leaves the body straight.
    rocking.push_back({(tap + 0.5f) * kTapShare, {0, 0, tap % 2 ? 7 : -7}});
    rocking.push_back({(tap + 1) * kTapShare, kZero});
  }
  float from = 0;
  for (const char* limb : kLimbs) {
    // The second limb, for example, starts at 0.111, overshoots at 0.189 and settles at 0.222.
    waking.Scale(body->Find(limb),
                 Curve{{from, 0}, {from + 0.7f * kTapShare, 1.25f}, {from + kTapShare, 1}});
    from += kTapShare;
  }
  // By now from is 6/9, the moment when the last limb is out.
  return waking.Turn(body, rocking)
      .Move(bowl, {{from, kZero}, {1 - kTapShare, kBowlDrop}})
      .Move(lid, {{from, kZero}, {1 - kTapShare, 0.22f * kUp}, {1, kLidLift}})
      .Turn(lid, {{from, kZero}, {1 - kTapShare, 0.25f * kLidTilt}, {1, kLidTilt}});
}

Clip CrabLeaving(Node* lid, Node* bowl) {
  // The first keys repeat the poses in which CrabWaking ends, so the lid and bowl leave without a
  // jump once the waking clip has reached 1.
  return Clip(0.55f)
      .Move(lid, {{0, kLidLift}, {1, {0, 2.2f, 0.8f}}})
      .Turn(lid, {{0, kLidTilt}, {1, {70, 0, 60}}})
      .Scale(lid, Curve{{0.3f, 1}, {1, 0}})
      .Move(bowl, {{0, kBowlDrop}, {0.5f, {0, -0.85f, 0}}, {1, {0, -1.3f, 0}}})
      .Scale(bowl, Curve{{0.3f, 1}, {1, 0}});
}

void BuildCrab(Node* root) {
  constexpr float kEggScale = 0.8f;
  const SetLook& set = ChosenSetLook();
  auto* phase = root->Add<RoboAnimationFoilPhase>();
  Node* node = Furnish(*phase, "robo_step", effects::Sparkles(set.palette.second));
  phase->chocolateEggTransform = phase->eggSpot->AddChild("EggHolder");
  phase->chocolateEggTransform->SetLocalScale(kEggScale);
  phase->egg = AddEggPlace(phase->chocolateEggTransform);
  phase->arrival.eggParts.push_back(phase->chocolateEggTransform);
  // Ten steps for nine taps: step 0 is the closed crab at time 0, and step 9 is the end of the
  // clip at 1.
  for (int tap = 0; tap <= kCrabTaps; ++tap)
    phase->animationSteps.push_back({static_cast<float>(tap) / kCrabTaps, 0.3f});

  Node* body = AddCoatedModel(node, "props/tap_balls#crab_ball", set);
  Node* lid = body->Find("lid");
  Node* bowl = body->Find("bowl");
  phase->renderers = {lid->Get<Renderer>(), bowl->Get<Renderer>()};
  Node* limbs = AddCoatedModel(bowl, "props/tap_balls#crab_limbs", set);
  // The eyes have to rise and tilt with the lid, while the legs and claws stay on the bowl.
  for (const char* eye : {"eyeL", "eyeR"}) limbs->Find(eye)->SetParent(lid);

  auto* ball = node->Add<RoboballAnimation>();
  phase->roboball = ball;
  ball->hideObjects = {body};
  ball->animator = node->Add<Animator>();
  ball->animator->states = {
      {.name = "open", .clip = CrabWaking(body, lid, bowl), .timeParameter = "time"},
      {.name = "hide", .clip = CrabLeaving(lid, bowl), .trigger = "hide", .fade = 0}};
}

}  // namespace

AssetRef<Template> RoboFoilTemplate() {
  return FoilVariant({"RoboFoilPhase", BuildRobot}, {"props/tap_balls"});
}
AssetRef<Template> RoboAnimationFoilTemplate() {
  return FoilVariant({"RoboAnimationFoilPhase", BuildCrab}, {"props/tap_balls"});
}

}  // namespace eggshelf
