#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace eggshelf {

class RoomItem;
class ShelfKeeperTitle;
struct ShelfKeeperView;

/// The room behind a wall of shelves. Whatever in it has a "_ClipPosition" is wiped by the sweep.
class SetRoom : public Component {
 public:
  std::vector<Ref<Node>> titleObjects;  ///< Pop up with the title.
  Ref<ShelfKeeperTitle> keeperTitle;
  // Of the decorations' dissolving edge.
  Color edgeColour1 = kWhite;
  Color edgeColour2 = kWhite;

  void ShowRoomItems(bool immediate);
  void HideRoomItems(bool immediate);

  void ShowTitle(const ShelfKeeperView& keeperView);
  void HideTittle(bool immediate);
  void ShowTitleObjects(bool immediate) { ScaleTitleObjects(1, immediate); }
  void HideTitleObjects(bool immediate) { ScaleTitleObjects(0, immediate); }

  /// True keeps what lies left of the clip position, false what lies right of it.
  void SetInverseAs(bool stateInverse);
  void UpdateClipPosition(Vec4 clipPosition);

  // For authors.
  void ApplyStartProperties();
  void RevealMaterials();

 private:
  void Created() override;
  void CollectClipMaterials();
  void ScaleTitleObjects(float scale, bool immediate);

  std::vector<MaterialPtr> materials_;
  std::vector<Ref<RoomItem>> roomItems_;
  Vec4 startClipPos_{0};
  float startInvClip_ = 0;
};

}  // namespace eggshelf
