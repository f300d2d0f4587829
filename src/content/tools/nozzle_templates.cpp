/*
 * Assembles finger tools that spray water or suck things in, on a shared mount that tilts the
 * nozzle and turns it across the screen. Each builder first adds its tool component to the rig's
 * node, then passes it to the mount, which wires it up and gives back a mouth for streams and
 * effects and a model for clips. As the model hangs below the mouth, it can bob or recoil while
 * the water and the suction hold still. A last function gives the phase a control for the finished
 * tool.
 */
#include "content/tools/nozzle_templates.h"

#include "content/catalogue/catalogue.h"
#include "content/effects/effect_parts.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/streams/water_jet.h"
#include "engine/tween/animator.h"
#include "game/egg/egg_spot.h"
#include "game/phases/nozzle_control.h"
#include "game/streams/water_flow.h"
#include "game/tools/hoover.h"
#include "game/tools/hose.h"
#include "game/tools/hose_cleaner.h"

namespace eggshelf {
namespace {

// A nozzle comes from the lower right, so that it is seen from the side and hides nothing. Towards
// the right edge it swings in, to stay in the picture.
constexpr float kPitch = 42;
constexpr float kYawAtLeft = -66;
constexpr float kYawAtRight = 2;
// The water's reach adds 0.45 to this, 1.17 in all, so the jet carries on past the grip's origin
// before it has faded out.
constexpr float kJetLength = 0.72f;
constexpr float kVacuumGap = 0.32f;

struct Nozzle {
  Node* mouth = nullptr;  // In world units, facing what it works on.
  // A child of the mouth, so clips on it leave the mouth where it is.
  Node* model = nullptr;
};

/// `gap` is the way from the mouth to the egg.
Nozzle Mount(const ToolRig& rig, NozzleTool& tool, const std::string& model, float size, float gap,
             float clearance = 0) {
  rig.Mount(tool, clearance);
  // The values are shares of the 68 degrees between the two yaws. Added to the left yaw, which the
  // grip starts with, they give -66, about -33 and 2.
  tool.rotateOffsetCurve = {{-1, 0}, {0, 0.48f}, {1, 1}};
  tool.maxAngleOffset = kYawAtRight - kYawAtLeft;
  rig.grip->SetLocalEuler({0, kYawAtLeft, 0});

  const Quat aim = Euler(-kPitch, 0, 0);
  // Set back along its own aim, so the line forward from the mouth runs through the grip's origin
  // whatever the gap.
  Node* mouth = rig.grip->AddChild("Mouth", aim * kBack * gap);
  mouth->SetLocalRotation(aim);
  // The brackets matter: two character arrays can't be added, so "#" has to meet the std::string
  // first. The key reads like "props/nozzles#water_gun".
  Node* shown = AddCoatedModel(mouth, kNozzles + ("#" + model), ChosenSetLook());
  shown->SetLocalScale(size);
  return {mouth, shown};
}

void AddWater(WaterTool& tool, Node* mouth, float radius) {
  // With this speed and reach, AddWaterJet allows 4 + 14 = 18 particles.
  tool.waterFlow = AddWaterJet(mouth, {.speed = 12, .radius = radius, .reach = kJetLength + 0.45f});
  tool.waterFlowFX = AddEffect(mouth, effects::Spray(), kZero, 0.7f);
}

/// Drops and suds where the jet lands.
Template Scrubbing() {
  return {"Scrubbing", [](Node* root) {
            ParticleSystem& drops = effects::AddDrops(root, effects::kWater);
            drops.startSpeed = {1.5f, 3};
            drops.rate = 55;
            ParticleSystem& suds = effects::AddLayer(root, {effects::Picture::Bubble}, kWhite);
            suds.palette = {kWhite, effects::Lighter(effects::kWater, 0.5f)};
            suds.radius = 0.25f;
            suds.startSpeed = {0.3f, 1};
            suds.startSize = {0.14f, 0.36f};
            suds.lifetime = {0.4f, 0.9f};
            suds.sizeOverLife = effects::PopAndShrink();
            // Negative, so the suds drift up instead of falling.
            suds.gravity = -0.08f;
            suds.rate = 26;
            for (ParticleSystem* layer : {&drops, &suds}) {
              layer->loops = true;
              layer->cameraOffset = 0.3f;
            }
          }};
}

// It ends where it began, so the loop has no jump.
Clip Hovering(Node* model) {
  return Clip(1.6f).Move(model, {{0, kZero}, {0.5f, 0.03f * kUp}, {1, kZero}});
}

Clip Gulping(Node* model) {
  Clip clip(0.24f);
  clip.Move(model, {{0, kZero}, {0.25f, 0.025f * kForward}, {0.75f, 0.025f * kBack}, {1, kZero}});
  clip.Scale(model->Find("head"), {{0, kOne}, {0.5f, {1.2f, 1.2f, 0.9f}}, {1, kOne}});
  // A model without a bag skips this track, while "head" is looked up without a test and so has to
  // exist. The bag begins and ends at 1.3, which keeps it swollen from one gulp to the next.
  if (Node* bag = model->Find("bag")) clip.Scale(bag, Curve{{0, 1.3f}, {0.5f, 1.15f}, {1, 1.3f}});
  return clip;
}

}  // namespace

Hose* AddWaterGun(const ToolRig& rig) {
  auto* hose = rig.node->Add<Hose>();
  const Nozzle nozzle = Mount(rig, *hose, "water_gun", 0.74f, kJetLength);
  AddWater(*hose, nozzle.mouth, 0.07f);
  hose->magniteRadius = 0.08f;
  hose->hitFx = effects::GoneWithin(effects::Scaled(effects::Splash(), 0.5f), 0.4f);
  nozzle.model->Add<Animator>()->states = {
      {.name = "idle", .clip = Hovering(nozzle.model), .loops = true}};
  return hose;
}

HoseCleaner* AddGardenHose(const ToolRig& rig) {
  auto* hose = rig.node->Add<HoseCleaner>();
  const Nozzle nozzle = Mount(rig, *hose, "garden_hose", 0.8f, kJetLength, 0.32f);
  AddWater(*hose, nozzle.mouth, 0.095f);
  // Built once, on the parent of the tool's container, so it takes on neither the container's
  // scale nor its movement.
  hose->hitFx = AddEffect(rig.rail.hammerContainer->parent(), Scrubbing());
  hose->hoseAnimator = nozzle.model->Add<Animator>();
  // Posed by the parameter "time" and not by the clock: 0 is a released lever, 1 is one turned 24
  // degrees with the model pushed back by 0.05.
  const Clip squeeze = Clip()
                           .Turn(nozzle.model->Find("lever"), {{0, kZero}, {1, {24, 0, 0}}})
                           .Move(nozzle.model, {{0, kZero}, {1, 0.05f * kBack}});
  hose->hoseAnimator->states = {{.name = "squeeze", .clip = squeeze, .timeParameter = "time"}};
  return hose;
}

Hoover* AddVacuum(const ToolRig& rig, const std::string& model) {
  auto* hoover = rig.node->Add<Hoover>();
  const Nozzle nozzle = Mount(rig, *hoover, model, 0.82f, kVacuumGap, 0.15f);
  hoover->magniteRadius = 0.12f;
  hoover->destroyConnectedCount = 2;
  // The mouth and not the model, because gulping shakes the model.
  hoover->eatPoint = nozzle.mouth;
  hoover->eatSpeed = 9;
  hoover->eatScaleDuration = 0.3f;
  hoover->hooverFx = AddEffect(nozzle.mouth, effects::Suction(), kZero, 0.7f);
  hoover->hooverAnimator = nozzle.model->Add<Animator>();
  // "work" loops while the bool of that name is set, then hands back to "idle".
  hoover->hooverAnimator->states = {{.name = "idle", .clip = Hovering(nozzle.model), .loops = true},
                                    {.name = "work",
                                     .clip = Gulping(nozzle.model),
                                     .loops = true,
                                     .whileBool = "work",
                                     .next = "idle"}};
  return hoover;
}

NozzleControl* AddNozzleControl(Node* phase, NozzleTool* tool, EggSpot* eggSpot) {
  auto* control = phase->Add<NozzleControl>();
  control->hammer = tool;
  control->eggSpot = eggSpot;
  // The cast gives null for a vacuum, whose control then keeps its own defaults for the press and
  // the sounds.
  if (dynamic_cast<WaterTool*>(tool)) {
    control->startsOnPress = true;
    control->holdSound = SoundNamed("hose_hold");
    control->holdSoundStart = SoundNamed("hose_start");
  }
  return control;
}

}  // namespace eggshelf
