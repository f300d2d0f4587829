/*
 * Each frame holds a shot's node to its anchor until the path is clear, advances the path's time,
 * and destroys the node at the end. The raycast tests the stretches between the path's particles
 * in turn, up to the first hit.
 */
#include "game/streams/water_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/streams/water_path.h"

namespace eggshelf {

void WaterController::Update() {
  if (anchor_) node()->SetPose(anchor_->pose());
  auto* path = node()->Get<WaterPath>();
  if (!path) return;
  if (path->IsAllCreateted()) anchor_ = nullptr;
  const float length = path->LineLenght();
  // `Time` is a share of the way: speed 0.2 over a length of 2 adds 0.1 a second.
  path->Time = length > 0 ? path->Time + Time::Delta() * speed / length : 1;
  if (path->IsEnd()) Destroy(node());
}

bool WaterController::Raycast(WaterRaycastHit& flowHit) {
  flowHit = {};
  const auto* path = node()->Get<WaterPath>();
  for (size_t i = 1; path && i < path->particles().size() && !flowHit.isHit; ++i)
    flowHit.CastBetween(path->particles()[i - 1].worldPosition, path->particles()[i].worldPosition);
  return flowHit.isHit;
}

}  // namespace eggshelf
