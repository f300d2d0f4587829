/*
 * Builds the tray at the bottom of the screen from which stickers are dragged. It has two panels
 * at the same place: a fixed sheet with one grid, and a scrolling row for several packs. Neither
 * is filled here: `BuildTile` and `BuildPackContainer` are handed to `StickerContainerWidget` as
 * templates for the tiles and the packs. Siblings added later are drawn on top, so the order of
 * the calls sets the layers.
 */
#include "content/ui/forms.h"
#include "content/ui/offers.h"
#include "content/ui/screens/screens.h"
#include "engine/tween/animator.h"
#include "engine/ui/layout.h"
#include "game/screens/stickers/sticker_container_widget.h"

namespace eggshelf {
namespace {

// A 900 by 480 sheet has room for three tiles across (870) and two down (444).
constexpr Vec2 kTileSize{290, 222};
constexpr Vec2 kSheetSize{900, 480};
// Height of the sheet's middle above the screen's bottom edge: with a half height of 240, the
// sheet ends 28 above it.
constexpr float kTrayMiddle = 268;
constexpr float kPictureSide = 226;
constexpr Color kSheetColor = Rgb(0xa48cf4);
constexpr Color kSheetLip = Rgb(0x7b5fd6);
constexpr Color kPeeledColor = Rgb(0x8f74e6);
// It rides above the finger, where it can be seen.
constexpr Vec3 kDragOffset{0, 11, 0};

/// The backing paper, behind what is added to `parent` later.
void AddSheet(Node* parent, Vec2 size) {
  // Three layers: an edge showing 10 on each side, a darker lip, and the face. The face is 14
  // shorter and sits 7 higher, so its top meets the lip's top and 14 of the lip shows below.
  ui::AddImage(parent, "rounded", {.size = size + 20.f});
  ui::AddImage(parent, "rounded", {.size = size}, kSheetLip);
  ui::AddImage(parent, "rounded", {anchor::kCenter, {0, 7}, size - Vec2(0, 14)}, kSheetColor);
}

void AddGrid(Node* node) { node->Add<GridLayout>()->cellSize = kTileSize; }

Animator* AddTileAnimator(Node* sway) {
  constexpr Vec3 kTilt{0, 0, 3.5f};
  constexpr Vec3 kLifted{1.2f};
  Animator* animator = sway->Add<Animator>();
  // Key times are shares of the clip's length. The sway starts and ends at the same tilt, so the
  // loop has no jump: 3.5 degrees, then -3.5 after 1.3 seconds, then back at 2.6.
  animator->states = {{.name = "idle",
                       .clip = Clip(2.6f).Turn(sway, {{0, kTilt}, {0.5f, -kTilt}, {1, kTilt}}),
                       .loops = true,
                       .trigger = "ungrip",
                       .offsetParameter = "offset"},
                      {.name = "grip",
                       .clip = Clip(0.1f).Scale(sway, {{0, kOne}, {1, kLifted}}),
                       .trigger = "grip"}};
  return animator;
}

UIStickerImage* AddPicture(Node* parent) {
  Node* node = ui::AddBox(parent, "Picture", ui::Square(kPictureSide));
  UIStickerImage* picture = node->Add<UIStickerImage>();
  picture->image = node->Add<Image>();
  picture->dragOffset = kDragOffset;
  picture->notStickColor = Rgb(0xf1ecfb);
  // All four slots share one material, so a change made to it through one slot shows in the
  // others.
  picture->defaultSourceMaterial = picture->pickSourceMaterial = Material::Create("FlatSticker");
  picture->defaultEpicSourceMaterial = picture->pickEpicSourceMaterial =
      picture->pickSourceMaterial;
  return picture;
}

void BuildTile(Node* root) {
  RectTransform::Of(root)->SetSize(kTileSize);
  UISticker* tile = root->Add<UISticker>();
  // What a sticker leaves when it is peeled off.
  ui::AddImage(root, "circle", ui::Square(0.66f * kPictureSide), kPeeledColor);
  tile->rewardInfo = ui::AddBox(root, "Epic", {});
  ui::AddShine(tile->rewardInfo, ui::Square(1.4f * kPictureSide));
  // Just the picture hangs here, so tilting and growing leave the peeled circle, the shine and the
  // offer still.
  Node* sway = ui::AddBox(root, "Sway", {});
  tile->animator = AddTileAnimator(sway);
  tile->stickerImage = AddPicture(sway);
  tile->adsMediator = ui::AddOffer(root, ui::Square(132, {96, -52}), "", ui::NoThanks::Absent);
}

void BuildPackContainer(Node* root) {
  RectTransform::Of(root)->SetSize(kSheetSize);
  AddGrid(root);
}

void AddFixedPanel(StickerContainerWidget& tray) {
  // The extra 80 widens the margins but adds no column, as four tiles would need 1160.
  const Vec2 size = kSheetSize + Vec2(80, 0);
  tray.fixedPanel =
      ui::AddBox(tray.node(), "Fixed panel", {anchor::kBottom, {0, kTrayMiddle}, size});
  AddSheet(tray.fixedPanel, size);
  tray.stickerContainerA = RectTransform::AddChild(tray.fixedPanel, "Grid", {.size = size});
  AddGrid(tray.stickerContainerA->node());
}

/// It runs off both sides of the screen, and the next pack peeps in.
void AddScrollPanel(StickerContainerWidget& tray) {
  tray.scrollPanel = ui::AddScrollRow(
      tray.node(), {anchor::kBottom, {0, kTrayMiddle}, {kScreenSize.x, kSheetSize.y}}, 0);
  tray.stickerContainerB = tray.scrollPanel->content;
  Node* window = tray.scrollPanel->node();
  Destroy(window->Get<RectMask>());  // It would cut off the dragged picture.
  // Twice the screen's width leaves half a screen spare at each side, so the sideways shake
  // uncovers no end of the paper.
  AddSheet(window, {2 * kScreenSize.x, kSheetSize.y});
  // The row's content existed before the sheet was added, and would otherwise be hidden behind it.
  tray.stickerContainerB->node()->SetAsLastSibling();

  const Clip::Keys nudges = {
      {0, kZero}, {0.3f, 170.f * kLeft}, {0.55f, 20.f * kLeft}, {0.75f, 90.f * kLeft}, {1, kZero}};
  tray.animator = tray.node()->Add<Animator>();
  // "idle" has no clip and merely rests. "shake" ends where it began and passes back to it through
  // `next`, so it can be triggered again.
  tray.animator->states = {{.name = "idle", .trigger = "idle"},
                           {.name = "shake",
                            .clip = Clip(1.1f).Move(window, nudges),
                            .trigger = "shake",
                            .next = "idle"}};
}

}  // namespace

Node* AddStickerTray(Node* canvas) {
  auto* tray = ui::AddScreen<StickerContainerWidget>(canvas, "Sticker tray");
  tray->uiStickerTemplate = {"Tile", BuildTile};
  tray->stickerContainerTemplate = {"Pack", BuildPackContainer};

  AddFixedPanel(*tray);
  AddScrollPanel(*tray);
  return tray->node();
}

}  // namespace eggshelf
