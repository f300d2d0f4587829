/*
 * Covers the set's egg with foil scales and leaves the scraping to the Cleaner, whose callback
 * reports the phase complete. Initialize makes the egg and launches the cleaner before Play flies
 * the chosen egg in and opens the view. The touches handled here affect only the hint, and End
 * drops those subscriptions.
 */
#include "game/phases/foil/dragon_foil_phase.h"

#include "engine/render/mesh_renderer.h"
#include "game/collection/model_set.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/foil/foil_paint.h"
#include "game/phases/foil/foil_retreat.h"
#include "game/save/game_stash.h"
#include "game/tools/scraping/cleaner.h"

namespace eggshelf {

void DragonFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  // Without a set this makes the egg of the default type, Monsters.
  egg.CreateChocolateEgg();
  InitializeFoilMaterial();
  cleaner->SetFish(defaultFish);
  cleaner->SetKnife(defaultKnife);
  cleaner->Launch([this] { OnComplete(); });
  hint.Setup<CrashTutorialScreen>(this, &saved::Tutorial::dragonFoilShowed,
                                  [this] { return isCompelted_; });
  InitializeHandlers();
}

void DragonFoilPhase::Play() {
  arrival.MoveStashedEgg();
  OpenFoilView(this, phaseView, hint);
}

void DragonFoilPhase::End() {
  // Set before the hint is hidden, since the hint's condition reads it.
  isCompelted_ = true;
  hint.HideTutorial(true);
  // Now, or it would discard the next step's vibration pallet when the variant goes.
  cleaner->SetEnabled(false);
  StartSequence(HideStandThenVariant(eggSpot, node()));
  InputHandler::Unsubscribe(this);
}

void DragonFoilPhase::InitializeFoilMaterial() {
  const auto& set = GameStash::Get().set;
  // Without a set there is no type to choose effects by, and the scales keep the materials they
  // have.
  if (!set) return;
  cleaner->InitializeFxByType(set->setType);
  for (MeshRenderer* scale : eggFoil->GetAllInChildren<MeshRenderer>(Inactive::Include))
    PaintWithFoil(scale, {0});
}

void DragonFoilPhase::InitializeHandlers() {
  const auto hideHint = [this](const TouchEvent&) { hint.HideTutorial(); };
  InputHandler::OnTouchDown.Subscribe(this, hideHint);
  InputHandler::OnTouchDrag.Subscribe(this, hideHint);
  // The hint waits for its delay again after a release.
  InputHandler::OnTouchUp.Subscribe(this, [this](const TouchEvent&) { hint.ShowDelayTutorial(); });
}

}  // namespace eggshelf
