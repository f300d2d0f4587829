// What the developer screens are laid out from. A page is filled from its top left corner.
#pragma once

#include "content/ui/forms.h"

namespace eggshelf::dev {

/// Over the game's interface and under the kit's cards.
inline constexpr int kCheatsOrder = 9000;
inline constexpr int kKeeperOrder = 9100;

/// By its top left corner, measured right and down from that of its parent.
constexpr Place At(float x, float y, float width, float height) {
  return {anchor::kTopLeft, {x + width / 2, -y - height / 2}, {width, height}};
}

/// An opaque page that covers the canvas, with its title.
Node* AddPage(Node* canvas, const std::string& title);
Button* AddCloseButton(Node* page);
Text* AddLine(Node* parent, const std::string& text, const Place& place, Color color = kWhite);
/// A grid that scrolls up and down; gives the node that takes the cells.
Node* AddScrollGrid(Node* page, const Place& place, int columns, float rowHeight);

}  // namespace eggshelf::dev
