#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace eggshelf {

/// What the built-in provider shows in place of an advertisement: a full-screen card that closes
/// by itself after a few seconds of real time, or earlier by its button.
class HouseCard : public Component {
 public:
  float duration = 3.f;  // seconds
  /// The node of the button that calls `Close`.
  Ref<Node> closeButton;

  /// Runs once; true if the card was watched to its end.
  std::function<void(bool)> onClose;

  float elapsed() const { return elapsed_; }
  void Close();

 private:
  void Enabled() override;
  void Disabled() override;
  void Update() override;

  float elapsed_ = 0;
};

}  // namespace eggshelf
