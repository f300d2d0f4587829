/*
 * Makes a shot from the template at the gun's pose, ties it to the gun and aims it straight ahead.
 */
#include "game/streams/water_test.h"

#include "engine/scene/node.h"
#include "game/streams/water_controller.h"
#include "game/streams/water_path.h"

namespace eggshelf {

Node* WaterTest::Fire() {
  constexpr float kRange = 10;
  Node* shot = Instantiate(waterPathTemplate, node()->pose());
  shot->Get<WaterController>()->SetAnchor(node());
  // Fixed in the world here: a gun that turns later does not move it.
  shot->Get<WaterPath>()->Target = node()->position() + node()->forward() * kRange;
  return shot;
}

}  // namespace eggshelf
