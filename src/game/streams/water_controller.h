#pragma once

#include "engine/scene/component.h"
#include "game/streams/water_raycast.h"

namespace eggshelf {

/// Flies the `WaterPath` on its node, and destroys the node when the shot has arrived.
class WaterController : public Component, public IWaterRaycast {
 public:
  float speed = 0.2f;  // Its node's units a second, along the straight line to the target.

  /// The gun, which the shot follows until it has left it.
  void SetAnchor(Node* transform) { anchor_ = transform; }

  /// A shot needs no starting or stopping.
  void BeginFlow() {}
  void EndFlow() {}

  bool IsActive() const override { return true; }
  bool Raycast(WaterRaycastHit& flowHit) override;

 private:
  void Update() override;

  Ref<Node> anchor_;
};

}  // namespace eggshelf
