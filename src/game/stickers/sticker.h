#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/stickers/sticker_set_data.h"

namespace eggshelf {

class MeshDecal;
class MeshRenderer;
class StickerModel;

/// A sticker on a toy: a flat picture while it slides over the surface, and a saved decal once it
/// has been stuck on.
class Sticker : public Component {
 public:
  Ref<MeshRenderer> stickerMeshRenderer;  ///< The flat picture.
  Ref<MeshDecal> decalMesh;               ///< An inactive child of `scaleablePoint`.
  Ref<Node> scaleablePoint;               ///< Carries the picture's own scale and turn.
  bool IsStickered = false;

  /// One picked in the tray. A higher `id` covers the lower ones.
  void InitializeSticker(int id, const StickerInfo& stickerInfo,
                         const std::vector<Ref<Node>>& targetMeshes);
  /// One from a saved record; it stays flat.
  void InitializeSticker(int id, const Sprite& stickerSprite, Vec3 scale, Vec3 rot, Vec3 mainScale);
  void UpdateFlipBookParametres(const StickerInfo& stickerInfo);
  /// By which the save knows its picture.
  std::string Name() const;

  /// Glides towards a point of the surface, and stays upright; at zero scale it jumps there.
  void UpdateTransform(Vec3 targetPosition, Vec3 normal);
  void SetAsZeroScale();
  void SetAsOneScale();
  void CalculateMatrix();

  /// Goes under the toy's body, pops, and is saved.
  void Stick(StickerModel* stickerModel, bool isDuplicate);
  /// Projects it, and stores its mesh and its record together unless the toy has that record.
  void SaveActiveSticker(const StickerModel* stickerModel, bool isDuplicate);

 private:
  void Project();

  StickerInfo stickerInfo_;
  bool isZeroScale_ = false;
};

/// The name by which the save knows the toy that is being played.
std::string LevelToyName(const StickerModel& stickerModel);
/// That of the set being played, or 0.
int LevelShelfId();

}  // namespace eggshelf
