/*
 * Builds the phase that shows two toys side by side, the owned one and the one just made. It has
 * one view for both toys and a closer one for a single toy, and a stand for each.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/stage/stage.h"
#include "content/toy/toy_stand.h"
#include "engine/render/camera.h"
#include "game/phases/duplicate/duplicate_phase.h"

namespace eggshelf {
namespace {

/// Seen from `kBothView`, each toy is in the middle of its card.
constexpr Vec3 kShift{1.18f, 0, 0};
constexpr Vec3 kToyMiddle = stage::kToySpot + kUp;
constexpr View kBothView{kToyMiddle + Vec3{0, 2.2f, -11.7f}, kToyMiddle + 0.6f * kUp};
constexpr View kOneView{kToyMiddle + Vec3{0, 1.4f, -7.5f}, kToyMiddle};

// Both spots start at the same place and inactive. The shift is not applied here but handed to the
// phase along with the spot. The stand is moved under the spot so that it is shown and hidden with
// it.
DuplicatePhase::Side AddSide(Node* root, const std::string& name, Vec3 shift) {
  Node* spot = root->AddChild(name, stage::kToySpot);
  AddToyStand(root, ChosenSetLook().palette)->SetParent(spot);
  spot->SetActive(false);
  return {spot, shift};
}

void BuildDuplicatePhase(Node* root) {
  auto* phase = root->Add<DuplicatePhase>();
  phase->phaseView = AddView(root, kBothView);
  phase->endView = AddView(root, kOneView);
  phase->owned = AddSide(root, "Owned", -kShift);
  phase->made = AddSide(root, "Made", kShift);
  phase->appearFx = AddEffect(root, effects::Together({effects::Puff(), effects::Sparkles()}),
                              kToyMiddle - kShift);
}

}  // namespace

Template DuplicatePhaseTemplate() { return {"DuplicatePhase", BuildDuplicatePhase}; }

}  // namespace eggshelf
