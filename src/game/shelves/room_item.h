#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace eggshelf {

class MeshRenderer;

/// The distinct materials of the active meshes on and below a node.
std::vector<MaterialPtr> MaterialsUnder(const Node* node);

/// A decoration of a room, which dissolves in and out. Its materials must be its room's own.
class RoomItem : public Component {
 public:
  void InitializeMaterials();
  void InitializeDissolveParametres(Color edgeColour1, Color edgeColour2);

  void Show(bool immediate);
  void Hide(bool immediate);
  /// 0 is whole and 1 is gone.
  void Dissolve(float fromDissolve, float targetDissolve, float duration);
  void UpdateDissolveValue(float newValue);

 private:
  void Created() override { InitializeMaterials(); }
  void GoTo(float target, bool immediate);

  std::vector<Ref<MeshRenderer>> meshRenderers_;
  std::vector<MaterialPtr> materials_;
  float curretDissolveValue_ = 0;
  Tween dissolve_;
};

}  // namespace eggshelf
