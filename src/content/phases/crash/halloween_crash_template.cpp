// The kettle and the wand.
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/props/crash_props.h"
#include "content/streams/water_jet.h"
#include "content/tools/prop_rig.h"
#include "engine/assets/assets.h"
#include "engine/tween/animator.h"
#include "game/phases/crash/halloween_crush_phase.h"
#include "game/streams/water_flow.h"

namespace eggshelf {
namespace {

/// Keeps its node pointing at another, with its flat side to the camera.
class PointAt : public Component {
 public:
  // Must be set before the first LateUpdate, which reads it without a check.
  Ref<Node> target;

 private:
  // Runs late in the frame, so that it aims at where the target has got to after the frame's other
  // updates.
  void LateUpdate() override { node()->LookAt(target->position(), Vec3(0, 0.35f, -1)); }
};

// Captures the set by value, because the phase keeps this template and may build it long after the
// caller's reference is gone.
Template Leak(const SetLook& set) {
  return {"Leak", [set](Node* root) {
            root->SetLocalScale(0.45f);
            AddStillModel(root, "props/pumpkin#leak", set);
            WaterFlow* flow = AddWaterJet(
                root, {.speed = 2.8f, .radius = 0.16f, .reach = 3, .color = set.palette.accent});
            // Opens the jet from the start; a leak runs as soon as it is built.
            flow->valve = 1;
            AddRunningEffect(root, effects::Spray(set.palette.accent))->rate = 20;
          }};
}

void AddWand(HalloweenCrushPhase& phase, const SetLook& set) {
  Node* root = phase.node();
  const Vec3 grip = StagePoint({850, 130}, 3.9f);
  phase.wand.hammerShowPoint = root->AddChild("WandShown", grip);
  // Below the shown point and a little to the side. The rig itself starts at the shown point.
  phase.wand.hammerHidePoint = root->AddChild("WandHidden", grip + Vec3(0.5f, -1.4f, 0));
  Node* rig = phase.wand.hammerContainer = root->AddChild("Wand", grip);
  // This point and the next hang from the rig and travel with it. Moving the control point within
  // the rig is what aims the wand, through PointAt.
  phase.wandCenterPoint = rig->AddChild("Centre", {-0.5f, 0, 0.6f});
  phase.wandControlPoint = rig->AddChild("Control");
  phase.wandStrikeAnimationRadius = 1.3f;
  Node* wand = AddCoatedModel(rig, "props/pumpkin#wand", set);
  wand->SetLocalScale(0.62f);
  wand->Add<PointAt>()->target = phase.wandControlPoint;
  // The tip belongs to the wand's model, so the glitter, the flash and the fireball's starting
  // point follow its aim.
  Node* tip = phase.wandFireballSpawnPoint = wand->Find("tip");
  AddRunningEffect(tip, effects::Glitter(), kZero, 0.3f);
  phase.wandShootParticle = AddEffect(tip, effects::StarBurst(), kZero, 0.3f);
  phase.fireballTemplate = effects::Together(
      {effects::GoneWithin(effects::Scaled(effects::Fire(), 0.55f), 0.25f), effects::Fizz()});
  phase.fireBallFlySpeed = 8;
}

void AddTarget(HalloweenCrushPhase& phase, Node* stand, const SetLook& set) {
  Node* kettle = phase.kettleTransform = stand->AddChild("Kettle");
  Node* pot = phase.kettleDomain = AddKettle(kettle, set);
  Node* brew = pot->Find("brew");
  // Takes the brew out of the pot before the pot's children are made loose; otherwise the liquid
  // would be handed over as one of the kettle's fragments.
  brew->SetParent(kettle);
  phase.kettleParts = {MakeLoose(pot->children(), 0.4f, 0.3f), 8, 0.04f};

  // One simple shape takes the hits for the whole kettle, on the layer that the phase's hit mask
  // looks for. It copies the pot's rotation so that it lies over the visible model, and hangs from
  // the kettle so that it rocks along.
  Node* hull = kettle->AddChild("Hull");
  hull->layer = kEggPartLayer;
  hull->SetLocalRotation(pot->localRotation());
  hull->Add<MeshCollider>()->mesh = Asset<Model>("props/pumpkin#kettle_hull")->pieces.at(0).mesh;

  ParticleSystem* bubbles =
      AddRunningEffect(stand, effects::Bubbles(set.palette.accent), 0.9f * kUp, 0.8f);
  // The brew is not among the loose parts, so it has to be cleared away here: it waits 0.4
  // seconds, shrinks for 0.5, and is gone after 0.9. The bubbles stop at once.
  phase.OnDestruct.Subscribe(brew, [brew, bubbles] {
    bubbles->Stop();
    tween::Scale(brew, 0.f, 0.5f).Delay(0.4f).Ease(Ease::InQuad);
  });

  // Moves the kettle node, and with it pot, brew and hull. Both tracks end at rest, so repeated
  // hits do not add up to a lasting tilt.
  const Clip rock =
      Clip(0.45f)
          .Turn(kettle,
                {{0, kZero}, {0.2f, {3, 0, 6}}, {0.5f, {0, 0, -4}}, {0.75f, {0, 0, 2}}, {1, kZero}})
          .Scale(kettle, {{0, kOne},
                          {0.15f, {1.06f, 0.92f, 1.06f}},
                          {0.45f, {0.98f, 1.03f, 0.98f}},
                          {1, kOne}});
  phase.kettleAnimator = kettle->Add<Animator>();
  // The resting state has no clip; a hit plays once and falls back to it.
  phase.kettleAnimator->states = {{.name = "still"},
                                  {.name = "hit",
                                   .clip = rock,
                                   .trigger = "hit",
                                   .next = "still",
                                   .tag = "hit",
                                   .fade = 0.02f}};
}

void Build(Node* root) {
  using namespace effects;
  const SetLook& set = ChosenSetLook();
  const Palette& palette = set.palette;
  auto* phase = root->Add<HalloweenCrushPhase>();
  // Makes the stand that the kettle and the effects below are placed on, so it comes before them.
  Node* stand = SetUpPropPhase(*phase);
  phase->strikeCounts = 8;
  AddTarget(*phase, stand, set);
  AddWand(*phase, set);
  // Stays a template, unlike the effects below, which are added to the scene right away.
  phase->waterTemplate = Leak(set);
  phase->explosion = AddEffect(root, Together({Explosion(), Crumbs(palette.second)}), kZero, 0.4f);
  phase->kettleExplosionParticle =
      AddEffect(stand, Together({Puff(palette.accent), Scaled(Sparks(), 1.6f)}), 0.7f * kUp);
  phase->waterSplash = AddEffect(stand, Splash(palette.accent), 0.3f * kBack, 1.8f);
  phase->phaseStartSound = SoundNamed("wand_start");
  phase->hitSound = SoundNamed("wand_shot");
  phase->breakSound = SoundNamed("kettle_jet");
  phase->potBreak = SoundNamed("kettle_break");
}

}  // namespace

AssetRef<Template> HalloweenCrashTemplate() {
  return CrashVariant({"HalloweenCrushPhase", Build}, {kPumpkinProps});
}

}  // namespace eggshelf
