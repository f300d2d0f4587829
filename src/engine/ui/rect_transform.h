#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Canvas;

/// Places in a parent's rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where an element stands: its centre, measured from an anchor of its parent, and its size.
struct Place {
  Vec2 anchor = anchor::kCenter;
  Vec2 position{0, 0};
  Vec2 size{0, 0};
};

/// Gives a node a rectangle that hangs on anchors in its parent's. The node's own position is the
/// pivot, so moving, turning and scaling the node work as they do anywhere else.
class RectTransform : public Component {
 public:
  /// A new child node with a rectangle.
  static RectTransform* AddChild(Node* parent, std::string name, const Place& place = {});
  /// A new child node that covers its parent, less a margin on every side.
  static RectTransform* AddCover(Node* parent, std::string name, float margin = 0);
  /// The rectangle of this node, which gets one if it has none.
  static RectTransform* Of(Node* node);

  void SetPlace(const Place& place);
  /// Covers the parent, less a margin on every side.
  void Stretch(float margin = 0);

  /// The pivot's distance from the anchors.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// Anchors that lie apart make the rectangle grow with its parent. Both this and `SetPivot` keep
  /// the anchored position.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 size() const;
  void SetSize(Vec2 size);
  /// In the node's own space.
  Rect rect() const;

  /// The canvas that it belongs to, or null.
  Canvas* canvas() const;
  /// Where the middle of the rectangle is seen, in pixels.
  Vec2 ScreenCenter() const;
  /// The point of the node's own space that is seen at this pixel; none when scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  /// The point of the node's own space at which a ray meets the rectangle's plane.
  std::optional<Vec2> Meet(const Ray& ray) const;

 private:
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  /// Makes a change to the shape, and keeps this rectangle and those below on their anchors.
  template <class Change>
  void Reshape(const Change& change);

  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 sizeBeyondAnchors_{0, 0};
};

}  // namespace eggshelf
