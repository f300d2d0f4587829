#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/stickers/sticker_set_data.h"

namespace eggshelf {

class Image;
class RectTransform;

/// The picture of a tray's tile: it rests in its slot, follows the finger, or has been used.
class UIStickerImage : public Component {
 public:
  /// Some picture has been gripped.
  static inline Event<UIStickerImage*> OnUIStickerPick;
  Event<> OnTouchUp, OnTouchDown, OnUsed, OnReturnToLayout;

  Ref<Image> image;
  Vec3 dragOffset = kZero;       ///< From the finger, in world units.
  Color notStickColor = kWhite;  ///< While it is held beside the toy.
  MaterialPtr pickSourceMaterial, defaultSourceMaterial;
  MaterialPtr pickEpicSourceMaterial, defaultEpicSourceMaterial;
  /// Dragged out of this area and back into it, the picture returns to its slot.
  Ref<RectTransform> layoutRectT;
  bool isUseable = true;
  bool IsStickered = false;

  void Initialize(const StickerInfo& stickerInfo);
  void UpdateFlipBookParametres();

  const StickerInfo& stickerInfo() const { return stickerInfo_; }
  RectTransform* RTransform() const;
  Vec2 ScreenPosition() const;
  bool IsUseable() const { return isUseable && !isUsed_; }

  void OnPointerDown(Vec2 position);
  void OnDrag(Vec2 position);
  void OnPointerUp();
  void ReturnToDefault();
  void SetAsUsed();

  void StickColor(bool state);
  void Fade(float alpha, float duration);
  /// Shows it plainly again, unless it has been stuck on.
  void CheckForStickerFade();

 private:
  void PlaceAt(Vec2 position);
  void Wear(MaterialPtr material);

  StickerInfo stickerInfo_;
  MaterialPtr defaultMaterial_, pickMaterial_;
  Tween motion_, fade_;
  float currentDragOffsetStep_ = 0;
  bool isHolding_ = false;
  bool isUsed_ = false;
  bool wasOutOfRect_ = false;
};

}  // namespace eggshelf
