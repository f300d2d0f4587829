/*
 * Stores a rectangle as two anchors, a pivot and a size beyond the anchors, and works out
 * everything else on request from the parent's rectangle. The position is kept only in the node's
 * local position, and the anchored position is derived from it. A change of shape therefore shifts
 * the anchor points of this rectangle and of those below it, which is why the setters go through
 * `Reshape`. Pixel queries become a ray through the canvas and then a point on the rectangle's
 * plane.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace eggshelf {
namespace {

Canvas& CanvasOf(const RectTransform& rect) {
  Canvas* canvas = rect.canvas();
  if (!canvas) throw Error("{} is on no canvas", rect.Path());
  return *canvas;
}

}  // namespace

RectTransform* RectTransform::AddChild(Node* parent, std::string name, const Place& place) {
  RectTransform* rect = Of(parent->AddChild(std::move(name)));
  rect->SetPlace(place);
  return rect;
}

RectTransform* RectTransform::AddCover(Node* parent, std::string name, float margin) {
  RectTransform* rect = Of(parent->AddChild(std::move(name)));
  rect->Stretch(margin);
  return rect;
}

RectTransform* RectTransform::Of(Node* node) {
  RectTransform* rect = node->Get<RectTransform>();
  return rect ? rect : node->Add<RectTransform>();
}

// Anchored positions have to be read before the change, because they are measured from anchor
// points that the change moves. A child at -10 from the right edge of a centred parent 100 wide
// has local x 40; when the parent grows to 200, writing -10 back puts it at 90. Inactive nodes are
// included, or they would be out of place when shown again.
template <class Change>
void RectTransform::Reshape(const Change& change) {
  std::vector<std::pair<RectTransform*, Vec2>> kept;
  for (RectTransform* rect : node()->GetAllInChildren<RectTransform>(Inactive::Include)) {
    kept.emplace_back(rect, rect->anchoredPosition());
  }
  change();
  for (const auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::SetPlace(const Place& place) {
  Reshape([&] {
    anchorMin_ = anchorMax_ = place.anchor;
    pivot_ = anchor::kCenter;
    sizeBeyondAnchors_ = place.size;
  });
  // Set after `Reshape`, which ends by restoring the old anchored position.
  SetAnchoredPosition(place.position);
}

void RectTransform::Stretch(float margin) {
  Reshape([&] {
    anchorMin_ = anchor::kBottomLeft;
    anchorMax_ = anchor::kTopRight;
    pivot_ = anchor::kCenter;
    // The margin comes off both sides: 10 in a parent 400 wide stores -20, and `size` gives 380.
    sizeBeyondAnchors_ = Vec2(-2 * margin);
  });
  SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::anchoredPosition() const {
  return Vec2(node()->localPosition()) - AnchorPoint();
}

// Depth is left as it was.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  node()->SetLocalPosition({AnchorPoint() + position, node()->localPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vec2 pivot) {
  Reshape([&] { pivot_ = pivot; });
}

Vec2 RectTransform::size() const {
  if (anchorMin_ == anchorMax_) return sizeBeyondAnchors_;
  return sizeBeyondAnchors_ + ParentRect().Size() * (anchorMax_ - anchorMin_);
}

// Solves `size` for the stored part: 300 wanted between the edges of a parent 400 wide stores
// -100. An unchanged size skips the walk through the children.
void RectTransform::SetSize(Vec2 wanted) {
  if (wanted == size()) return;
  Reshape([&] { sizeBeyondAnchors_ = wanted - ParentRect().Size() * (anchorMax_ - anchorMin_); });
}

// The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
Rect RectTransform::rect() const {
  const Vec2 whole = size();
  return {-pivot_ * whole, (1.f - pivot_) * whole};
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = node()->parent() ? node()->parent()->Get<RectTransform>() : nullptr;
  return parent ? parent->rect() : Rect{};
}

// With anchors that lie apart, the pivot picks the point between them: anchors 0 and 1 with pivot
// 0.25 in a parent from -200 to 200 give -100.
Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

Canvas* RectTransform::canvas() const { return node()->GetInParent<Canvas>(); }

Vec2 RectTransform::ScreenCenter() const {
  return CanvasOf(*this).WorldToScreen(node()->TransformPoint({rect().Center(), 0}));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  return Meet(CanvasOf(*this).ScreenRay(screenPoint));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const std::optional<Vec2> local = ScreenToLocal(screenPoint);
  return local && rect().Contains(*local);
}

// The hit is turned into the node's axes and then divided by the scale, so a zero in x or y has to
// be refused first.
std::optional<Vec2> RectTransform::Meet(const Ray& ray) const {
  const Vec3 scale = node()->scale();
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  const std::optional<Vec3> hit = Plane{node()->forward(), node()->position()}.Hit(ray);
  if (!hit) return std::nullopt;
  return Vec2(node()->InverseTransformDirection(*hit - node()->position())) / Vec2(scale);
}

}  // namespace eggshelf
