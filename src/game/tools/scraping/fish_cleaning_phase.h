#pragma once

#include "engine/scene/node.h"

namespace eggshelf {

class Camera;
class Cleaner;

/// Sets the scraping up in a scene of its own. It is no level phase, and does not launch the knife.
class FishCleaningPhase : public Component {
 public:
  Ref<Camera> cameraposition;
  Ref<Cleaner> cleaner;
  Ref<Node> defaultFishTemplate, defaultKnifeTemplate;

  int GetResult() const { return 100; }
  bool IsAccount() const { return true; }

  /// Null means the default fish.
  void SetFish(Node* fish);
  /// Null keeps the knife that it has.
  void SetKnife(Node* knife);
  /// With no level around it there is nothing to begin, and nothing to go on to.
  void Launch(bool /*skipCut*/) {}
  void OnComplete() {}

 private:
  void Started() override;
};

}  // namespace eggshelf
