#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace eggshelf {

class Animator;
class MeshCollider;
class Sticker;
struct StickerSetData;

/// On a toy's root: its own pack of stickers, and those that are stuck on it.
class StickerModel : public Component {
 public:
  std::shared_ptr<const StickerSetData> stickerSetData;
  std::vector<Ref<MeshCollider>> colliders;
  Ref<Animator> projectionAnimator;
  std::vector<Ref<Node>> hidePlanes;  ///< In the way of stickers.
  std::vector<Ref<Sticker>> stickers;

  /// What stickers go under.
  Node* ProjectionBody() const;

  /// Finds the colliders and the animator below it.
  void PopulateLinks();
  /// Starts loading the pictures of its pack.
  void PreloadStickers() const;
  /// Has casts meet the toy's true surface.
  void Initialize();
  void Complete();
  /// The toy holds still while a sticker is placed.
  void StopAnimation();
  void UnStopAnimation();
};

}  // namespace eggshelf
