/*
 * Drags the toy to a random spot of the location, and taps the next button once the toy sits in
 * its link spot. Each run does one of the two, so a drag that fails is followed by another try
 * when the move runs again.
 */
#include "engine/ui/button.h"
#include "game/phases/location/location.h"
#include "game/phases/location/location_model.h"
#include "game/phases/location/location_phase.h"
#include "game/phases/location/location_spot.h"
#include "game/phases/location/object_dragger.h"
#include "game/save/game_stash.h"
#include "game/screens/phases/phase_screen.h"
#include "playtest/moves/elements.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

Sequence PlaceToy(Robot& robot, Ref<LocationPhase> phase) {
  co_await Seconds(0.8f);
  // The phase may have ended or been switched off during the wait.
  if (!phase || !phase->IsActiveAndEnabled()) co_return;
  if (phase->locationModel->IsInLinkSpot()) {
    const Ref<LocationPhaseScreen> screen = Element<LocationPhaseScreen>();
    co_await robot.TapElement(screen->nextButton->node());
    co_return;
  }
  const auto& spots = GameStash::Get().location->LocationSpots();
  const LocationSpot* spot = spots[robot.random.Range(0, static_cast<int>(spots.size()))];
  // The toy is carried at gripOffset from the finger, so the finger has to stop short by that much
  // for the toy to reach the centre.
  const Vec3 finger = spot->magniteCenter->position() - phase->objectDragger->gripOffset;
  co_await robot.Drag(Robot::ScreenPoint(phase->locationModel->node()->TransformPoint(kUp)),
                      Robot::ScreenPoint(finger), 0.8f);
}

}  // namespace

void AddLocationMoves(Playbook& book) { book.OnPhase(PlaceToy); }

}  // namespace eggshelf
