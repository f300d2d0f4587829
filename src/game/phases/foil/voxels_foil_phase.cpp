/*
 * Adapts the hammer phase to a shell of cubes. The touch handlers pass each event to the base
 * class first, then place the hammer or keep the drag's timer, and that timer decides when a drag
 * may turn the stand. Once the shell is gone, a timed sequence sends the hammer off, hides the
 * leftover parts, eases the chocolate egg into its final pose and reports completion.
 */
#include "game/phases/foil/voxels_foil_phase.h"

#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/phases/foil/foil_paint.h"
#include "game/save/game_stash.h"
#include "game/tools/finger_tool.h"

namespace eggshelf {

// The angle is read before the base class sets anything up, and Hiding() turns the egg back to it.
void VoxelsFoilPhase::Initialize(const LevelPhase& levelPhase) {
  eggChocolateStartAngle_ = eggChocolate->euler();
  HammerFoilPhase::Initialize(levelPhase);
}

void VoxelsFoilPhase::ChangeEggElementsVisibility(bool isVisible) {
  for (Node* element : eggSpot->node()->children()) element->SetActive(isVisible);
}

/// Cubes that look alike stay alike: each authored material stands for the next of the set's.
void VoxelsFoilPhase::InitializeFoilMaterial() {
  std::vector<MaterialPtr> groups;
  for (Renderer* cube : foil->node()->GetAllInChildren<Renderer>()) {
    // For an unseen material, find returns the end, whose offset is the index that push_back then
    // fills: cubes with materials A, B, A get groups 0, 1, 0.
    const int group = std::ranges::find(groups, cube->sharedMaterial()) - groups.begin();
    if (group == std::ssize(groups)) groups.push_back(cube->sharedMaterial());
    PaintWithFoil(cube, {group});
  }
}

void VoxelsFoilPhase::MoveStashedEgg() {
  ChangeEggElementsVisibility(false);
  // The egg is captured as the flight starts, so the one switched off on arrival is the one that
  // was in the stash then.
  arrival.MoveStashedEgg().OnComplete(this, [this, egg = GameStash::Get().eggFromChoice] {
    ChangeEggElementsVisibility(true);
    egg->SetActive(false);
  });
}

bool VoxelsFoilPhase::CanTurnStand() const {
  constexpr float kLongDrag = 0.25f;
  return holdTime_ > kLongDrag;
}

void VoxelsFoilPhase::OnTouchDownHandler(const TouchEvent& touch) {
  HammerFoilPhase::OnTouchDownHandler(touch);
  grip.hammer->MoveTo(touch.position, foil->node()->position());
}

void VoxelsFoilPhase::OnTouchDragHandler(const TouchEvent& touch) {
  HammerFoilPhase::OnTouchDragHandler(touch);
  // Grows by one step per drag event, not by measured time; lifting the finger resets it.
  holdTime_ += Time::kStep;
}

void VoxelsFoilPhase::OnTouchUpHandler(const TouchEvent& touch) {
  HammerFoilPhase::OnTouchUpHandler(touch);
  holdTime_ = 0;
}

Sequence VoxelsFoilPhase::Hiding() {
  SendHammerAway();
  co_await Seconds(0.6f);
  foil->HideParts();
  grip.Drop();  // A stand that turned on would leave the egg askew.
  tween::Rotate(eggChocolate, eggChocolateStartAngle_, 0.45f);
  tween::Scale(eggChocolate, eggChocolateTargetScale, 0.45f);
  // Outlasts both 0.45-second tweens, so they finish before the node is switched off.
  co_await Seconds(0.5f);
  node()->SetActive(false);
  isCompelted_ = true;
  OnComplete();
}

}  // namespace eggshelf
