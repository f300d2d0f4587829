/*
 * Finds the trail among the children once, when created, and hides it until the shooter calls
 * `ShowTrail` for the flight.
 */
#include "game/tools/shooters/trailed_shot.h"

#include "engine/render/ribbon_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

void TrailedShot::Created() {
  trailRenderer_ = node()->GetInChildren<TrailRenderer>();
  HideTrail();
}

void TrailedShot::ShowTrail() { trailRenderer_->SetEnabled(true); }

void TrailedShot::HideTrail() { trailRenderer_->SetEnabled(false); }

}  // namespace eggshelf
