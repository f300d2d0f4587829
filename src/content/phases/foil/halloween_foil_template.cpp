// The pumpkin, with a small kettle inside.
#include "content/capsule/closed_capsule.h"
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/foil/foil_stage.h"
#include "content/props/crash_props.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "game/feedback/sound_data.h"
#include "game/phases/foil/halloween_foil_phase.h"
#include "game/props/halloween_egg.h"

namespace eggshelf {
namespace {

constexpr float kPumpkinScale = 1.1f;
constexpr float kHiddenKettleScale = 0.6f;
constexpr Color kCandlelight = Rgb(0xffe14d);

// Fits the model's named nodes into the egg's fields: the lights, the lid and the loose pieces.
// The model must have a node for each name that is looked up here.
HalloweenEgg* AddPumpkin(Node* stand, const SetLook& set) {
  Node* pumpkin = AddCoatedModel(stand, "props/pumpkin#pumpkin", set);
  pumpkin->SetLocalScale(kPumpkinScale);
  auto* egg = pumpkin->Add<HalloweenEgg>();
  egg->stepsCount = 5;
  egg->squash.scaleDownPercentage = 0.88f;
  // Factors for the model's dark openings and their rims.
  egg->lightSourceColor = {4.5f, 8.6f, 2.8f, 1};
  egg->lightEmissionColor = {1.18f, 1.15f, 0.45f, 1};
  // Needs one node for each slot, named light0, light1 and so on, with a renderer of its own and
  // another on its first child.
  for (size_t i = 0; i < egg->elements.size(); ++i) {
    Node* light = pumpkin->Find("light" + std::to_string(i));
    egg->elements[i] = {light->Get<Renderer>(), light->children().at(0)->Get<Renderer>()};
  }
  egg->head = pumpkin->Find("lid");
  // These cells go under the lid, so they move with it. This has to come before the pieces are
  // listed, or the same cells would be loosened with the sides as well.
  for (Node* cell : CellsOnTop(pumpkin, 0.6f, 0.6f)) cell->SetParent(egg->head);
  // A copy of the list, so taking the lid out of it leaves the scene as it is.
  std::vector<Node*> pieces = pumpkin->children();
  std::erase(pieces, egg->head.get());
  egg->pumpkinParts = {MakeLoose(pieces, 1, 1.8f), 5, 0.07f};
  return egg;
}

void Build(Node* root) {
  using namespace effects;
  const SetLook& set = ChosenSetLook();
  const Palette& palette = set.palette;
  auto* phase = root->Add<HalloweenFoilPhase>();
  phase->phaseView = AddView(root, stage::kEggView);
  phase->eggSpot = root->AddChild("EggSpot", stage::kEggCenter);
  phase->egg = AddPumpkin(phase->eggSpot, set);
  phase->egg->openPoof = AddEffect(
      root, Together({Puff(palette.accent), StarBurst(kCandlelight), Crumbs(palette.main)}),
      stage::kEggCenter + kUp);
  phase->touchFx = AddEffect(root, Together({Sparkles(kCandlelight), Sparks(palette.main)}),
                             stage::kEggCenter + 0.8f * kUp);
  phase->foilSound = SoundNamed("pumpkin_tap");
  // With the delay, the openings begin to shrink 0.75 after the burst and are gone at 1.05.
  phase->OnExplode.Subscribe(phase, [egg = phase->egg] {
    SoundNamed("pumpkin_burst")->Play();
    // The openings are solid pieces, which must not be seen to fall.
    for (const auto& element : egg->elements)
      tween::Scale(element.lightSource->node(), 0.f, 0.3f).Delay(0.75f);
  });

  // Hangs on the egg spot beside the pumpkin, not in it, so the pumpkin's pieces can fall without
  // it.
  phase->chocolateEgg = phase->eggSpot->AddChild("Inside");
  phase->chocolateEgg->SetLocalScale(kHiddenKettleScale);
  phase->completeTargetPosition = stage::kEggCenter;
  phase->kettle = phase->chocolateEgg->AddChild("Kettle");
  AddKettle(phase->kettle, set);
  AddClosedCapsule(phase->kettle, set);
  AddRunningEffect(phase->kettle, Bubbles(palette.accent), 0.9f * kUp, 0.8f);
  phase->kettle->SetActive(false);

  // Comes last, since it lists the spot's children: the pumpkin and the kettle's holder. The scale
  // is the pumpkin's own.
  phase->arrival = SettlingArrival(phase->eggSpot, kPumpkinScale, 0.1f);
}

}  // namespace

AssetRef<Template> HalloweenFoilTemplate() {
  return FoilVariant({"HalloweenFoilPhase", Build}, {kPumpkinProps, "props/capsules"});
}

}  // namespace eggshelf
