/*
 * Turns a touch into a ray through the camera and acts on what it hits: a shelf offers its nearest
 * toy to OnShelfItemPick, and a team spot is freed directly.
 */
#include "game/fights/team_picker.h"

#include "engine/physics/physics.h"
#include "game/camera/eye.h"
#include "game/fights/nearest.h"
#include "game/fights/team_combiner.h"
#include "game/fights/team_spot.h"
#include "game/input/input_handler.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_item.h"

namespace eggshelf {

void TeamPicker::Created() {
  InputHandler::OnTouchDown.Subscribe(this, [this](const TouchEvent& touch) {
    // Tested at each touch, since the subscription outlasts the screen.
    if (TeamCombiner::IsOnScreen()) Pick(touch.position);
  });
}

void TeamPicker::Pick(Vec2 screenPoint) {
  const Ray ray = Eye::Instance().RayThrough(screenPoint);
  const auto hit = physics::Raycast(ray, physics::kUnlimited, pickMask);
  if (!hit) return;
  if (const Shelf* shelf = hit->node()->Get<Shelf>()) {
    // The distance runs from the hit on the shelf to a toy's middle, so a touch beside a toy
    // counts: at a reach of 0.5, one 0.4 away is picked and one 0.6 away is not.
    ShelfItem* toy = Nearest(shelf->shelfItems, hit->point, maxDistanceToPick,
                             [](const ShelfItem& item) { return item.PorjectionRenderCenter(); });
    if (toy) OnShelfItemPick(toy);
  } else if (TeamSpot* spot = hit->node()->Get<TeamSpot>()) {
    spot->FreeSpot();
  }
}

}  // namespace eggshelf
