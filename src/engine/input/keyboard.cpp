/*
 * Raises queued text and keys in their order at the Pointers stage; whatever a handler queues
 * meanwhile waits for the next delivery.
 */
#include "engine/input/keyboard.h"

#include <utility>

#include "engine/scene/world.h"

namespace eggshelf {

Keyboard::Keyboard() {
  World::Current().Schedule(Stage::Pointers, [this] { Deliver(); });
}

void Keyboard::Deliver() {
  for (const auto& stroke : std::exchange(queue_, {})) {
    if (const Key* key = std::get_if<Key>(&stroke)) {
      OnKey(*key);
    } else {
      OnText(std::get<std::string>(stroke));
    }
  }
}

}  // namespace eggshelf
