#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace eggshelf {

/// A component whose operations can be called by name. It ignores the names that it does not know.
class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
  virtual void HandleMessage(std::string_view method) = 0;
};

/// Relays a clip's events to the components on another node.
class AnimationReceiver : public Component {
 public:
  Ref<Component> target;

  void Receive(std::string_view method) const {
    for (auto* handler : target->node()->GetAll<IMessageHandler>()) handler->HandleMessage(method);
  }
};

}  // namespace eggshelf
