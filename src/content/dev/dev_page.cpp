/*
 * Lays out the common parts of the developer screens: pages, titles, close buttons and scrolling
 * grids. Places are in canvas units, and text size follows from the height of its place.
 */
#include "content/dev/dev_page.h"

#include "engine/ui/layout.h"

namespace eggshelf::dev {
namespace {

constexpr float kGap = 16;

}  // namespace

Node* AddPage(Node* canvas, const std::string& title) {
  Node* page = ui::AddDim(canvas, Rgb(0x5a43a3))->node();
  page->name = title;
  AddLine(page, title, At(40, 40, 800, 110), ui::kGold);
  return page;
}

Button* AddCloseButton(Node* page) {
  return ui::AddRoundButton(page, Hue::Red, At(910, 30, 130, 130), "close");
}

Text* AddLine(Node* parent, const std::string& text, const Place& place, Color color) {
  Text* line = ui::AddLabel(parent, text, place, place.size.y * 0.72f, color);
  line->alignment = anchor::kLeft;
  return line;
}

Node* AddScrollGrid(Node* page, const Place& place, int columns, float rowHeight) {
  Node* window = ui::AddBox(ui::AddPlate(page, place), "Window", {.size = place.size - 2 * kGap});
  window->Add<RectMask>();
  ScrollView* view = window->Add<ScrollView>();
  view->horizontal = false;
  view->vertical = true;
  const float width = place.size.x - 2 * kGap;
  // Starts with no height, which is left to the grid's fitsHeight; the pivot at the top makes it
  // grow downwards.
  view->content = RectTransform::AddChild(window, "Cells", {anchor::kTop, {0, 0}, {width, 0}});
  view->content->SetPivot(anchor::kTop);
  GridLayout* grid = view->content->node()->Add<GridLayout>();
  grid->columns = columns;
  // Cells and the gaps between them fill the width exactly: for 968 and two columns, (968 + 16) /
  // 2 - 16 = 476.
  grid->cellSize = {(width + kGap) / columns - kGap, rowHeight};
  grid->spacing = Vec2(kGap);
  grid->alignment = anchor::kTopLeft;
  grid->fitsHeight = true;
  return grid->node();
}

}  // namespace eggshelf::dev
