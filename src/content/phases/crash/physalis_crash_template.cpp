// The husk that opens into a flower around the capsule.
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/props/crash_props.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "game/phases/crash/physalis_crash_phase.h"
#include "game/props/physalis_petals_controller.h"

namespace eggshelf {
namespace {

/// Makes the husk's petal of that number, which folds down outwards, and gives its collider.
Collider* AddPetal(PhysalisPetalsController& husk, int number) {
  Node* blade = husk.node()->Find("petal" + std::to_string(number));
  // The hinge stands at the blade's own origin, so the petal folds about its foot and not about
  // the middle of the flower.
  Node* hinge = husk.node()->AddChild("Petal", blade->localPosition());
  // Petals are 60 degrees apart: number 1 faces 30, number 4 faces -150. The turn comes before the
  // blade is attached, so that folding about x goes outwards.
  hinge->SetLocalEuler({0, 90 - 60.f * number, 0});
  blade->SetParent(hinge);
  hinge->Add<PhysalisPetalRoot>();
  husk.petals.push_back(hinge);

  // Swings past its goal to -78, back to -58 and settles at -66 degrees.
  const Clip open =
      Clip(0.6f)
          .Turn(hinge, {{0, kZero}, {0.4f, {-78, 0, 0}}, {0.7f, {-58, 0, 0}}, {1, {-66, 0, 0}}})
          .Scale(hinge, {{0, kOne}, {0.4f, {0.8f, 0.56f, 0.42f}}});
  // The open state names no next one, so an opened petal stays open.
  hinge->Add<Animator>()->states = {{.name = "closed"},
                                    {.name = "open", .clip = open, .trigger = "open", .fade = 0}};
  return MakeHittable(blade);
}

void Build(Node* root) {
  using namespace effects;
  const SetLook& set = ChosenSetLook();
  auto* phase = root->Add<PhysalisCrashPhase>();
  Node* flower = AddCoatedModel(SetUpPropPhase(*phase), "props/garden#husk", set);
  flower->SetLocalScale(kGrownHuskScale);
  phase->phaseStartSound = SoundNamed("petal_start");

  PhysalisPetalsController* husk = phase->petals = flower->Add<PhysalisPetalsController>();
  // The order matters, as AddPetal appends to the husk's list: these four come first and petals 4
  // and 5 last.
  for (int number : {1, 2, 0, 3}) AddPetal(*husk, number);
  for (int number : {4, 5}) {
    husk->petalsColliders.push_back(AddPetal(*husk, number));
    // The last two cannot be hit until their colliders are switched on again, which is why they
    // are listed separately.
    husk->petalsColliders.back()->SetEnabled(false);
  }
  husk->secondAngle = {0, 180, 0};
  husk->rotateSpeed = 0.5f;
  husk->rotateDelay = 0.45f;
  husk->hitSound = SoundNamed("petal_open");
  husk->clickTemplate =
      Scaled(Together({Leaves(set.palette.second), Sparkles(set.palette.accent)}), 0.7f);
  // The next step begins with the capsule alone.
  husk->onPetalsOver.Subscribe(husk,
                               [flower] { tween::Scale(flower, 0.f, 0.45f).Ease(Ease::InBack); });
}

}  // namespace

AssetRef<Template> PhysalisCrashTemplate() {
  return CrashVariant({"PhysalisCrashPhase", Build}, {kGardenProps});
}

}  // namespace eggshelf
