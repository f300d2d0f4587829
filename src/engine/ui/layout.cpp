/*
 * Arranges children in two steps: a subclass's Measure gives their centres within a block, then
 * Arrange sizes the own rectangle and puts the block into it. Blocks count y downward from the top
 * left corner while rectangles count it upward, so Arrange flips y.
 */
#include "engine/ui/layout.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {

void Layout::Arrange() {
  std::vector<RectTransform*> items;
  for (Node* child : node()->children()) {
    RectTransform* item = child->Get<RectTransform>();
    if (!item || !child->IsActiveSelf() || child->IsDoomed()) continue;
    // Inner layouts go first, because fitting may change the size that Measure is about to read.
    if (Layout* inner = child->Get<Layout>()) inner->Arrange();
    items.push_back(item);
  }
  const Block block = Measure(items);

  RectTransform* own = RectTransform::Of(node());
  const Vec2 needed = block.size + 2.f * padding;
  own->SetSize({fitsWidth ? needed.x : own->size().x, fitsHeight ? needed.y : own->size().y});
  // Spare room is shared out by alignment: 300 wide with 200 needed and 0.5 moves the block 50 to
  // the right. A block that is too large gets a negative shift and sticks out.
  const Vec2 corner = own->rect().min + padding + (own->size() - needed) * alignment;
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 center = corner + Vec2{block.centers[i].x, block.size.y - block.centers[i].y};
    Node* item = items[i]->node();
    // A rectangle's centre need not be its node's origin, so that offset is taken off; depth is
    // kept.
    item->SetLocalPosition({center - items[i]->rect().Center(), item->localPosition().z});
  }
}

Layout::Block Layout::InLine(const std::vector<RectTransform*>& items, int axis,
                             float spacing) const {
  const int across = 1 - axis;
  // Alignment counts upward and the block downward, hence 1 - y for a row.
  const float share = Vec2{alignment.x, 1 - alignment.y}[across];
  Block block;
  for (const RectTransform* item : items) {
    block.size[across] = std::max(block.size[across], item->size()[across]);
  }
  for (const RectTransform* item : items) {
    // Widths 100 and 50 with spacing 10 give centres 50 and 135 and a length of 160.
    if (!block.centers.empty()) block.size[axis] += spacing;
    Vec2 center = item->size() / 2.f;
    center[axis] += block.size[axis];
    center[across] += (block.size[across] - item->size()[across]) * share;
    block.centers.push_back(center);
    block.size[axis] += item->size()[axis];
  }
  return block;
}

Layout::Block GridLayout::Measure(const std::vector<RectTransform*>& items) const {
  // At least one column, as the count is a divisor below.
  const int perRow = std::max(columns, 1);
  Block block;
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i]->SetSize(cellSize);
    const Vec2 corner = Vec2(i % perRow, i / perRow) * (cellSize + spacing);
    block.centers.push_back(corner + cellSize / 2.f);
    block.size = glm::max(block.size, corner + cellSize);
  }
  return block;
}

}  // namespace eggshelf
