#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "game/screens/fading_screen.h"
#include "game/screens/stickers/ui_sticker.h"

namespace eggshelf {

class ScrollView;

/// The sticker tray: a grid of one pack or, by the remote configuration, a scrolling row of packs.
/// It polls the pointer, and decides whether a press grips a picture or scrolls.
class StickerContainerWidget : public FadingScreen {
 public:
  static constexpr size_t kTilesPerPack = 6;

  Event<> OnTrayPointerDown, OnTrayPointerHold, OnTrayPointerUp;

  Ref<RectTransform> stickerContainerA;  ///< The fixed grid.
  Ref<RectTransform> stickerContainerB;  ///< The scrolling row.
  Ref<Node> fixedPanel;                  ///< Holds the grid.
  Ref<ScrollView> scrollPanel;           ///< Holds the row.
  Ref<Animator> animator;                ///< Takes the triggers "shake" and "idle".
  Template uiStickerTemplate;            ///< Carries a `UISticker`.
  Template stickerContainerTemplate;     ///< Holds one pack's tiles in the row.
  float timeToDetectSticker = 0.2f;      ///< Before it decides; the fixed grid decides at once.
  float magnitudeToDetectGrip = 50;      ///< Pixels.

  static bool Scrolls();

  /// Each of these replaces the tiles. A pack holds six stickers, and perhaps an epic seventh.
  void InitializeUIStickers(const std::vector<StickerInfo>& stickerInfos);
  void InitializeUIStickers(
      const std::vector<std::shared_ptr<const StickerSetData>>& stickerSetDatas);

  const std::vector<Ref<UISticker>>& ActiveUIStickers() const { return activeUIStickers_; }
  /// The share of the tiles that has been stuck on.
  float CompletePercent() const;

  void ShakeAnimation();
  void IdleAnimation();

 private:
  /// One touch, from its start to its release.
  struct Press {
    Vec2 start{0, 0};
    float seconds = 0;
    bool isTracked = false;  // It has been decided what it does.
    Ref<UIStickerImage> grippedSticker;
  };

  void Created() override;
  void Disabled() override { EndPress(); }
  void Update() override;

  void Hold(Vec2 position);
  void GripAt(Vec2 position);
  void EndPress();
  void ClearTiles();
  void Fill(Node* container, RectTransform* area, const std::vector<StickerInfo>& stickerInfos);

  std::vector<Ref<UISticker>> activeUIStickers_;
  Press press_;
};

}  // namespace eggshelf
