#include "kit/ads/house_card.h"

#include "engine/input/pointers.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace eggshelf {

void HouseCard::Enabled() { Service<Pointers>().modal = true; }

void HouseCard::Disabled() { Service<Pointers>().modal = false; }

void HouseCard::Update() {
  // Capped, so that time spent minimised does not count as watching.
  elapsed_ += std::min(Time::RealDelta(), Time::kLongestFrame);
  if (elapsed_ >= duration) Close();
}

void HouseCard::Close() {
  node()->SetActive(false);
  Destroy(node());
  if (const auto closed = std::exchange(onClose, {})) closed(elapsed_ >= duration);
}

}  // namespace eggshelf
