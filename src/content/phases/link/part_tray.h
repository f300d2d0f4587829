#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace eggshelf {

class Camera;
class ModelPartsContainer;
struct Palette;

/// The dishes along the bottom of the link phase's view, one behind each loose part. A dish swells
/// when its spot holds a part and shrinks away when the part has left for the toy.
class PartTray : public Component {
 public:
  /// How far from the camera the parts lie: just before the podium, which they fly past.
  static constexpr float kDepth = 7.1f;

  /// Gives the container its spots, as children of the view.
  void Build(Camera* view, ModelPartsContainer& container, const Palette& palette);

 private:
  struct Place {
    Ref<Node> spot;
    Ref<Node> dish;
    bool isShown = false;
  };

  void Update() override;

  void Arrange(int parts);

  Ref<Camera> view_;
  std::vector<Place> places_;
};

}  // namespace eggshelf
