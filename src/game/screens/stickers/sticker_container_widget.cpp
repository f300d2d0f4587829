/*
 * Fills the sticker tray with tiles and turns polled pointer input into grips. Update takes a
 * press through start, hold and release: Hold waits, decides once between a grip and a scroll,
 * then passes further positions to the gripped picture. Update raises the tray events as well, and
 * the release event comes before EndPress drops the grip. The state of the press lives in press_
 * and is reset as a whole.
 */
#include "game/screens/stickers/sticker_container_widget.h"

#include "engine/core/error.h"
#include "engine/input/pointers.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/save/game_stash.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

bool AreEpicStickersOn() {
  const GameStash& stash = GameStash::Get();
  return stash.useRemote ? QuorKit::gameConfig().rewardStickers == 1 : stash.useEpicStickers;
}

}  // namespace

bool StickerContainerWidget::Scrolls() { return QuorKit::gameConfig().scrollStickers == 1; }

void StickerContainerWidget::Created() {
  fixedPanel->SetActive(!Scrolls());
  scrollPanel->node()->SetActive(Scrolls());
  // With zero the first held frame decides, as the fixed grid has no scrolling to tell a grip
  // from.
  if (!Scrolls()) timeToDetectSticker = 0;
}

void StickerContainerWidget::InitializeUIStickers(const std::vector<StickerInfo>& stickerInfos) {
  ClearTiles();
  Fill(stickerContainerA->node(), stickerContainerA, stickerInfos);
}

void StickerContainerWidget::InitializeUIStickers(
    const std::vector<std::shared_ptr<const StickerSetData>>& stickerSetDatas) {
  ClearTiles();
  stickerContainerB->SetAnchoredPosition({0, 0});
  for (const auto& pack : stickerSetDatas) {
    // The packs in the row share the scroll panel as their area, rather than each using its own
    // container.
    Fill(Instantiate(stickerContainerTemplate, stickerContainerB->node()),
         RectTransform::Of(scrollPanel->node()), pack->stickerInfos);
  }
}

void StickerContainerWidget::ClearTiles() {
  activeUIStickers_.clear();
  for (const RectTransform* container : {stickerContainerA.get(), stickerContainerB.get()}) {
    for (Node* child : container->node()->children()) {
      child->SetActive(false);  // So that it takes no room in this frame's layout.
      Destroy(child);
    }
  }
}

void StickerContainerWidget::Fill(Node* container, RectTransform* area,
                                  const std::vector<StickerInfo>& stickerInfos) {
  // A seventh sticker counts as epic only while epics are on; otherwise those past the sixth are
  // left out.
  const bool hasEpic = AreEpicStickersOn() && stickerInfos.size() > kTilesPerPack;
  if (stickerInfos.size() < kTilesPerPack || (hasEpic && stickerInfos.size() > kTilesPerPack + 1)) {
    throw Error("a pack of {} stickers does not fit the tray", stickerInfos.size());
  }
  // Six tiles are made in either case. Seven stickers with epics on give tiles 0 to 4 the stickers
  // 0 to 4, and tile 5 takes sticker 6 in place of sticker 5.
  for (size_t i = 0; i < kTilesPerPack; ++i) {
    UISticker* tile = Instantiate(uiStickerTemplate, container)->Get<UISticker>();
    tile->UiStickerImage()->layoutRectT = area;
    tile->Initialize(hasEpic && i == kTilesPerPack - 1 ? stickerInfos.back() : stickerInfos[i]);
    activeUIStickers_.push_back(tile);
  }
}

float StickerContainerWidget::CompletePercent() const {
  // Guards the division below. With two packs in the row, 3 of 12 tiles stuck on give 0.25.
  if (activeUIStickers_.empty()) return 0;
  const auto isStuck = [](const Ref<UISticker>& tile) {
    return tile->UiStickerImage()->IsStickered;
  };
  return static_cast<float>(std::ranges::count_if(activeUIStickers_, isStuck)) /
         activeUIStickers_.size();
}

void StickerContainerWidget::ShakeAnimation() { animator->SetTrigger("shake"); }

void StickerContainerWidget::IdleAnimation() { animator->SetTrigger("idle"); }

void StickerContainerWidget::Update() {
  const PrimaryPointer pointer = Service<Pointers>().primary();
  if (pointer.pressed) {
    press_.start = pointer.position;
    OnTrayPointerDown();
  }
  if (pointer.held) {
    Hold(pointer.position);
    OnTrayPointerHold();
  }
  if (pointer.released) {
    OnTrayPointerUp();
    EndPress();
  }
}

void StickerContainerWidget::Hold(Vec2 position) {
  press_.seconds += Time::Delta();
  if (!press_.isTracked && press_.seconds >= timeToDetectSticker) {
    press_.isTracked = true;
    const Vec2 way = glm::abs(position - press_.start);
    // With a limit of 50, a move of (30, 20) has length 36 and grips. (80, 30) is long and mostly
    // sideways, so it is left to the scroll view; (40, 90) is long but mostly upright and grips.
    // The start is looked up, not the present position, so the tile first touched is the one
    // gripped.
    if (glm::length(way) < magnitudeToDetectGrip || way.x < way.y) GripAt(press_.start);
  }
  if (press_.grippedSticker) press_.grippedSticker->OnDrag(position);
}

void StickerContainerWidget::GripAt(Vec2 position) {
  for (const Ref<UISticker>& tile : activeUIStickers_) {
    UIStickerImage* picture = tile->UiStickerImage();
    if (!picture->IsUseable() || !picture->RTransform()->ContainsScreenPoint(position)) continue;
    press_.grippedSticker = picture;
    picture->OnPointerDown(position);
    // Keeps the row still while a picture is dragged; EndPress enables it again.
    scrollPanel->SetEnabled(false);
    return;
  }
}

// Also called from Disabled, so a tray switched off in mid-press lets its picture go. A press that
// gripped nothing skips OnPointerUp.
void StickerContainerWidget::EndPress() {
  if (scrollPanel) scrollPanel->SetEnabled(true);
  if (press_.grippedSticker) press_.grippedSticker->OnPointerUp();
  press_ = {};
}

}  // namespace eggshelf
