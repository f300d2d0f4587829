// Components that line up the active children of their node, in sibling order, every frame.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

class RectTransform;

class Layout : public Component {
 public:
  /// Where the block of children sits in the rectangle; one of `anchor::`.
  Vec2 alignment{0.5f, 0.5f};
  Vec2 padding{0, 0};
  /// Has the rectangle take the size of the block and its padding.
  bool fitsWidth = false;
  bool fitsHeight = false;

  /// Lines the children up now, for those who need their places before the frame ends.
  void Arrange();

 protected:
  /// The children's centres, from the top left corner of the block that they make.
  struct Block {
    std::vector<Vec2> centers;
    Vec2 size{0, 0};
  };

  /// One after another: rightward along axis 0, downward along axis 1.
  Block InLine(const std::vector<RectTransform*>& items, int axis, float spacing) const;

 private:
  void LateUpdate() override { Arrange(); }
  virtual Block Measure(const std::vector<RectTransform*>& items) const = 0;
};

class HorizontalLayout : public Layout {
 public:
  float spacing = 0;

 private:
  Block Measure(const std::vector<RectTransform*>& items) const override {
    return InLine(items, 0, spacing);
  }
};

class VerticalLayout : public Layout {
 public:
  float spacing = 0;

 private:
  Block Measure(const std::vector<RectTransform*>& items) const override {
    return InLine(items, 1, spacing);
  }
};

/// Rows of equal cells; each child gets the size of a cell.
class GridLayout : public Layout {
 public:
  int columns = 3;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};

 private:
  Block Measure(const std::vector<RectTransform*>& items) const override;
};

}  // namespace eggshelf
