// The giant cupcake that is cut in two, with a tiered cake inside.
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/foil/foil_stage.h"
#include "content/props/crash_props.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "engine/tween/animator.h"
#include "game/phases/foil/prize_foil_phase.h"

namespace eggshelf {
namespace {

constexpr Vec3 kCupcakePlace{0, -0.38f, 0};  // From the stand; it leaves room for the knife.
constexpr float kCupcakeScale = 1.05f;
constexpr float kCutAngle = 30;  // As it is modelled.
// Times of the cut.
constexpr float kBites = 0.1f;
// At this time the blade reaches its lowest point, the halves start to slide apart, the jump is
// called and the phase has its border, so all of these move with the constant.
constexpr float kThrough = 0.76f;

/// The blade saws down along its own x, and is then drawn out.
void AddSawing(Clip& cut, Node* blade) {
  constexpr int kStrokes = 8;
  constexpr float kTop = -0.55f, kBottom = -2.15f;
  Clip::Keys way = {{0, kZero}}, tilt = {{0, kZero}};
  for (int i = 0; i <= kStrokes; ++i) {
    const float share = static_cast<float>(i) / kStrokes, time = Lerp(kBites, kThrough, share);
    const float side = i % 2 ? 1 : -1;
    // Even steps put the blade at 0.35 and odd ones at 0.75, tilted by 9 and 19 degrees, while it
    // sinks by 0.2 a step from -0.55 to -2.15.
    way.push_back({time, {0.55f + 0.2f * side, Lerp(kTop, kBottom, share), 0}});
    tilt.push_back({time, kForward * (14 + 5 * side)});
  }
  // Pulled out at its lowest height, and shrunk to nothing on the way, between 0.82 and 0.92.
  way.push_back({0.92f, {3.5f, kBottom, 0}});
  cut.Move(blade, way).Turn(blade, tilt).Scale(blade, Curve{{0.82f, 1}, {0.92f, 0}});
}

/// The halves gape ever wider, and fall away.
void AddParting(Clip& cut, Node* cupcake) {
  // Square to the blade: the knife is turned by 60 degrees and this by -30.
  const Vec3 across = Euler(0, -kCutAngle, 0) * kRight;
  const Vec3 hinge = glm::cross(kUp, across);
  for (const auto& [name, side] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
    Node* half = cupcake->Find(name);
    // Up to kThrough the halves just tip, by 8 degrees at most; the slide and the fall to 70 come
    // after.
    cut.Turn(half, {{kBites, kZero}, {kThrough, hinge * side * 8.f}, {0.95f, hinge * side * 70.f}})
        .Move(half, {{kThrough, kZero}, {1, across * side * 1.3f}})
        .Scale(half, Curve{{0.88f, 1}, {1, 0}});
  }
  Node* cherry = cupcake->Find("cherry");
  // Knocked off early: it is at its highest at 0.09, just before the blade bites at 0.1, and has
  // dropped to the side by 0.2.
  cut.Move(cherry, {{0.02f, kZero}, {0.09f, {-0.45f, 0.35f, 0}}, {0.2f, {-0.62f, -0.26f, -0.15f}}})
      .Turn(cherry, {{0.02f, kZero}, {0.2f, {0, 0, 390}}});
}

/// Gives what the clip moves.
Node* AddKnife(PrizeFoilPhase& phase, Node* holder, const Palette& palette) {
  // This node carries the place and the turn of the knife, so the blade's keys can be given in the
  // knife's own frame, with x along the cut.
  phase.knife = holder->AddChild("Knife", kCupcakePlace + Vec3(0, 1.45f, 0));
  phase.knife->SetLocalEuler({0, 90 - kCutAngle, 0});
  phase.knifeAnimationStep = 0.1f;
  phase.knifeMoveDuration = 0.6f;
  Node* blade = AddModel(phase.knife, "props/dessert#knife");
  phase.knifeSparkles = AddEffect(blade, effects::Fizz(palette.accent), {0.35f, 0.05f, 0});
  return blade;
}

void Build(Node* root) {
  using namespace effects;
  const SetLook& set = ChosenSetLook();
  const auto& [main, second, accent, backdrop] = set.palette;
  auto* phase = root->Add<PrizeFoilPhase>();
  phase->phaseView = AddView(root, stage::kEggView);
  phase->eggSpot = root->AddChild("EggSpot", stage::kEggCenter);
  Node* table = phase->eggSpot->AddChild("Table");
  Node* cupcake = AddCoatedModel(table, "props/dessert#cupcake", set);
  cupcake->SetLocalPosition(kCupcakePlace);
  cupcake->SetLocalScale(kCupcakeScale);

  // On the spot and not on the table, so it stays where it is while the clip takes the cupcake
  // apart around it.
  phase->dessert = AddCake(phase->eggSpot, set);
  phase->dessert->SetLocalPosition(kCupcakePlace + 0.12f * kDown);
  phase->dessert->SetLocalScale(0.56f);
  phase->dessert->SetLocalEuler({0, 20, 0});
  phase->dessertFinalPosition = stage::kEggCenter;
  phase->dessertFinalAngles = kCakeAngles;

  Clip cut;
  // The knife is made first, since the sawing needs its blade.
  AddSawing(cut, AddKnife(*phase, table, set.palette));
  AddParting(cut, cupcake);
  // The knife's particles run from the first bite to the moment it is through, and the jump starts
  // as they stop.
  cut.Call(kBites, phase, [phase] { phase->EnableKnifeParticle(); }).Call(kThrough, phase, [phase] {
    phase->DisableKnifeParticle();
    phase->AnimateJump();
  });
  phase->cut.animator = table->Add<Animator>();
  phase->cut.animator->states = {{.name = "cut", .clip = cut, .timeParameter = "playback"}};
  phase->cut.animationSpeed = 0.32f;
  phase->cut.minTimeBorder = 0.2f;
  phase->cut.openTimeBorder = kThrough;

  phase->holdParticle = AddEffect(root, Glitter(accent), stage::kEggCenter);
  phase->tapParticle = AddEffect(root, GoneWithin(Confetti({main, second, accent, kWhite}), 1.7f),
                                 stage::kEggCenter);
  phase->holdSound = SoundNamed("knife_hold");
  phase->openCompleteSound = SoundNamed("dessert_open");
  // Needs the table and the cake on the spot already, as it lists the children. The scale here and
  // the position below are the cupcake's own, so the arriving egg is matched to it.
  phase->arrival = SettlingArrival(phase->eggSpot, kCupcakeScale, 0.1f);
  phase->arrival.eggPosition = kCupcakePlace;
}

}  // namespace

AssetRef<Template> PrizeFoilTemplate() {
  return FoilVariant({"PrizeFoilPhase", Build}, {kDessertProps});
}

}  // namespace eggshelf
