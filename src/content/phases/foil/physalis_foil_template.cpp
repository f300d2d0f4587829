// The seedling that is watered until its bud has grown into the husk.
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/foil/foil_stage.h"
#include "content/props/crash_props.h"
#include "content/stage/stage.h"
#include "content/streams/water_jet.h"
#include "engine/render/camera.h"
#include "engine/tween/animator.h"
#include "game/phases/foil/physalis_foil_phase.h"
#include "game/streams/water_flow.h"

namespace eggshelf {
namespace {

constexpr Vec3 kPlanterPlace{0, -0.46f, 0};  // From the stand, so that it is on the floor.
constexpr float kBudScale = 0.36f;           // Of the husk, as it is modelled.
constexpr float kWatered = 0.24f;            // The time from which it grows by itself.
constexpr Vec3 kCanPlace{0.92f, 2.85f, -0.2f};
/// Higher and wider than the egg's, to take in the can.
constexpr View kView{{0.1f, 3.4f, -7.4f}, {0.1f, 1.95f, 0}};

/// Its time runs from 1, the seedling, to 0, the husk alone in the middle of the stand.
Clip Growth(Node* planter) {
  // The bud is modelled smaller than the husk, so the clip has to enlarge it by this much to bring
  // it to the grown size.
  constexpr float kGrown = kGrownHuskScale / kBudScale;
  Node* bud = planter->Find("bud");
  Node* pot = planter->Find("pot");
  Node* stem = planter->Find("stem");
  // Undoes the planter's shift and the bud's own place in it, since the keys are offsets from
  // where a node rests.
  const Vec3 toMiddle = -kPlanterPlace - bud->localPosition();
  Clip::Keys sway = {{0, kZero}};
  // Eleven keys tip the bud 5 degrees to one side and the other in turn, between two ends at rest.
  for (int i = 1; i < 12; ++i) sway.push_back({i / 12.f, kForward * (i % 2 ? 5.f : -5.f)});
  sway.push_back({1, kZero});

  Clip growth;
  // Read the keys from the right, as time runs down. The bud grows to 1.25 by 0.8 and to 1.55 by
  // 0.55, with a rest after each, and to 1.8 at kWatered. After that the pot and the stem swell a
  // little and shrink to nothing, and the bud overshoots its final size by 8 percent before it
  // settles.
  growth.Turn(bud, sway)
      .Move(bud, {{0, toMiddle}, {0.12f, 0.15f * kUp}, {kWatered, 0.13f * kUp}, {1, kZero}})
      .Scale(bud, Curve{{0, kGrown},
                        {0.06f, 1.08f * kGrown},
                        {kWatered, 1.8f},
                        {0.45f, 1.55f},
                        {0.55f, 1.55f},
                        {0.7f, 1.25f},
                        {0.8f, 1.25f},
                        {1, 1}})
      .Scale(stem, Curve{{0.05f, 0}, {0.15f, 1.5f}, {0.5f, 1.35f}, {1, 1}})
      .Scale(pot, Curve{{0.04f, 0}, {0.15f, 1.05f}, {kWatered, 1}});
  // The sides mirror each other: at kWatered the left leaf is turned by 20 and the right one by
  // -20.
  for (const auto& [name, side] : {std::pair{"leafL", -1.f}, {"leafR", 1.f}})
    growth.Turn(planter->Find(name), {{kWatered, kForward * -20.f * side}, {1, kZero}});
  return growth;
}

void AddCan(PhysalisFoilPhase& phase) {
  Node* root = phase.node();
  phase.leykaTargetPoint = root->AddChild("Pouring", kCanPlace);
  phase.leykaStartPoint = root->AddChild("Away", kCanPlace + Vec3(2.2f, 0.6f, 0));
  phase.leyka = root->AddChild("Can", phase.leykaStartPoint->localPosition());
  // The phase is given the outer node, and the animator moves the model below it, so the two
  // movements add up and neither overwrites the other.
  Node* can = AddModel(phase.leyka, "props/garden#can", {.castsShadows = false});
  can->SetLocalScale(0.85f);

  Node* rose = can->Find("rose");
  // One jet in the middle and four around it, in degrees. Each hole is also shifted in proportion
  // to its lean: {-16, 8} moves it by 0.04 and 0.08.
  for (const Vec2& spread : {Vec2(0, 0), {-16, 8}, {16, -8}, {-6, -20}, {6, 20}}) {
    Node* hole = rose->AddChild("Hole");
    hole->SetLocalRotation(Euler(-42, -90, 0) * Euler(spread.x, spread.y, 0));
    hole->Translate({spread.y / 200, -spread.x / 200, 0});
    phase.flows.push_back(AddWaterJet(hole, {.speed = 1.2f, .radius = 0.024f, .reach = 1.5f}));
  }
  phase.waterDropParticle = AddEffect(rose, effects::Spray(), kZero, 0.55f);
  phase.waterDropParticle->node()->SetLocalEuler({-20, -90, 0});

  const Vec3 tipped{0, 0, 38}, lifted{0, 0.22f, 0};
  phase.leykaAnimator = phase.leyka->Add<Animator>();
  // Both clips end as they begin, so they loop without a jump. Pouring lasts while its bool is
  // set, and then goes back to waiting.
  phase.leykaAnimator->states = {
      {.name = "waiting",
       .clip = Clip(1.8f).Move(can, {{0, kZero}, {0.5f, 0.07f * kUp}, {1, kZero}}),
       .loops = true,
       .fade = 0.3f},
      {.name = "pouring",
       .clip = Clip(0.7f)
                   .Turn(can, {{0, tipped}, {0.5f, 1.12f * tipped}, {1, tipped}})
                   .Move(can, {{0, lifted}}),
       .loops = true,
       .whileBool = PhysalisFoilPhase::LeykaActivateHash,
       .next = "waiting",
       .fade = 0.3f}};
}

void Build(Node* root) {
  const SetLook& set = ChosenSetLook();
  auto* phase = root->Add<PhysalisFoilPhase>();
  phase->phaseView = AddView(root, kView);
  phase->eggSpot = root->AddChild("EggSpot", stage::kEggCenter);
  Node* planter = AddCoatedModel(phase->eggSpot, "props/garden#planter", set);
  planter->SetLocalPosition(kPlanterPlace);
  phase->renderers = {planter->Find("pot")->Get<Renderer>()};
  phase->plant.animator = planter->Add<Animator>();
  // Growth reads where the bud rests, so it has to be called before the animator moves anything.
  phase->plant.animator->states = {
      {.name = "growth", .clip = Growth(planter), .timeParameter = "playback"}};
  phase->plant.animationSpeed = 0.3f;
  phase->plant.minTimeBorder = 0.9f;
  // Shared with the keys of the growth clip, so the watered pose and this border move together.
  phase->plant.openTimeBorder = kWatered;
  AddCan(*phase);
  phase->holdParticle = AddEffect(root, effects::Glitter(), stage::kEggCenter, 0.8f);
  phase->holdSound = SoundNamed("watering_hold");
  phase->completeSound = SoundNamed("plant_bloom");
  // Has to follow the planter, as it lists the spot's children. The position set next is the
  // planter's own, below the middle of the stand.
  phase->arrival = SettlingArrival(phase->eggSpot, 1, 0.25f);
  phase->arrival.eggPosition = kPlanterPlace;
}

}  // namespace

AssetRef<Template> PhysalisFoilTemplate() {
  return FoilVariant({"PhysalisFoilPhase", Build}, {kGardenProps});
}

}  // namespace eggshelf
