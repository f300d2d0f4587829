/*
 * Builds canvases, finds the element under a screen point and lists what is to be drawn. Search
 * and Collect both walk the node tree depth first, a parent before its children, and pass down
 * what the nodes above do. Search keeps the last match and Collect puts later items in front, so
 * the two orders must agree; both rank anything under a Foreground above the rest. Created hands a
 * canvas that has a camera to the PointerRouter.
 */
#include "engine/ui/canvas.h"

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {
namespace {

// Far from the scene, and the overlays far from what stands before the game's interface.
constexpr Vec3 kInterfaceStage{0, 1000, 0};
constexpr Vec3 kOverlayStage{0, 1400, 0};
constexpr int kFirstCameraDepth = 10;

// Looks at this node alone; the walks below stop at a hidden node, which hides all beneath it.
bool IsShown(const Node* node) {
  if (!node->IsActiveSelf() || node->IsDoomed()) return false;
  const CanvasGroup* group = node->Get<CanvasGroup>();
  return (!group || group->alpha > 0) && node->localScale().x != 0 && node->localScale().y != 0;
}

bool TakesTouches(const Node* node) {
  return std::ranges::any_of(node->Components(), [](const Component* component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component);
    // A graphic that is a raycast target counts even without a handler, so it covers what lies
    // behind it.
    return component->IsActiveAndEnabled() && ((graphic && graphic->raycastTarget) ||
                                               dynamic_cast<const IPointerHandler*>(component) ||
                                               dynamic_cast<const IDragHandler*>(component));
  });
}

struct Hit {
  Node* node = nullptr;
  bool isForeground = false;
};

void Search(Node* node, const Ray& ray, bool isForeground, Hit& best) {
  const CanvasGroup* group = node->Get<CanvasGroup>();
  if (!IsShown(node) || (group && !group->blocksRaycasts)) return;
  isForeground = isForeground || node->Get<Foreground>();
  if (const RectTransform* rect = node->Get<RectTransform>()) {
    const std::optional<Vec2> point = rect->Meet(ray);
    const bool isInside = point && rect->rect().Contains(*point);
    // Outside a mask nothing below can be hit; without one, children that stick out of the
    // rectangle are still searched.
    if (!isInside && node->Get<RectMask>()) return;
    // The >= lets a later node replace an earlier one of the same kind, but keeps a plain one from
    // replacing a foreground one.
    if (isInside && isForeground >= best.isForeground && TakesTouches(node)) {
      best = {node, isForeground};
    }
  }
  for (Node* child : node->children()) Search(child, ray, isForeground, best);
}

// Gives the box around the area in canvas space, cut to the outer mask: 0 to 100 and 50 to 150
// leave 50 to 100. For a tilted area the box is larger than the area itself.
Rect Masked(const std::optional<Rect>& outer, const Rect& area, const Mat4& toCanvas) {
  const Bounds box = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(toCanvas);
  if (!outer) return {box.min, box.max};
  return {glm::max(outer->min, Vec2(box.min)), glm::min(outer->max, Vec2(box.max))};
}

// The item is a copy, so changes reach this node and those below it but not its siblings. An alpha
// of 0.5 within one of 0.5 gives 0.25.
void Collect(const Node* node, Canvas::Item item, std::vector<Canvas::Item>& items) {
  if (const CanvasGroup* group = node->Get<CanvasGroup>()) item.alpha *= group->alpha;
  item.isForeground = item.isForeground || node->Get<Foreground>();
  if (node->Get<RectMask>()) {
    item.mask = Masked(item.mask, node->Get<RectTransform>()->rect(), item.toCanvas);
  }
  item.graphic = node->Get<Graphic>();
  if (item.graphic && item.graphic->enabled() && item.graphic->color.a > 0) items.push_back(item);

  for (const Node* child : node->children()) {
    // A canvas within a canvas lists its own items.
    if (!IsShown(child) || child->Get<Canvas>()) continue;
    Canvas::Item below = item;
    // The matrix starts as the identity at the canvas's node, so the canvas's own transform stays
    // out of it.
    below.toCanvas *= Compose(child->localPosition(), child->localRotation(), child->localScale());
    Collect(child, below, items);
  }
}

Canvas* AddCanvas(Node* node, Vec2 size, Camera* camera, int sortingOrder) {
  RectTransform::Of(node)->SetSize(size);
  Canvas* canvas = node->Add<Canvas>([&](Canvas& made) {
    made.worldCamera = camera;
    made.sortingOrder = sortingOrder;
  });
  node->Add<CanvasRenderer>();
  return canvas;
}

}  // namespace

Canvas* Canvas::AddToScreen(Node* parent, int sortingOrder) {
  const Vec3 stage = sortingOrder == 0 ? kInterfaceStage : kOverlayStage;
  Node* eye = parent->AddChild("Interface camera", stage);
  eye->layer = Layer::UI;
  Camera* camera = eye->Add<Camera>([&](Camera& made) {
    made.orthographic = true;
    // Half the height of the view: 1920 pixels at 0.1 make 192 units, so 96.
    made.orthographicSize = kScreenSize.y / 2 * kUnitsPerPixel;
    made.farClip = 2 * kPlaneDistance;
    made.cullingMask = MaskOf(Layer::UI);
    made.clearMode = ClearMode::Depth;
    made.depth = kFirstCameraDepth + sortingOrder;
  });
  Node* node = parent->AddChild("Canvas", stage + kPlaneDistance * kForward);
  node->layer = Layer::UI;
  node->SetLocalScale(kUnitsPerPixel);
  return AddCanvas(node, kScreenSize, camera, sortingOrder);
}

Canvas* Canvas::AddToWorld(Node* parent, std::string name, Vec2 size) {
  return AddCanvas(parent->AddChild(std::move(name)), size, nullptr, 0);
}

void Canvas::Created() {
  // The camera must be set by the time this runs, or the canvas is not registered.
  if (worldCamera) Service<PointerRouter>().Add(this);
}

const Camera& Canvas::ViewingCamera() const {
  const Camera* camera = worldCamera ? worldCamera.get() : Camera::Main();
  if (!camera) throw Error("no camera looks at {}", Path());
  return *camera;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const { return ViewingCamera().WorldToScreenPoint(world); }

Ray Canvas::ScreenRay(Vec2 screenPoint) const {
  return ViewingCamera().ScreenPointToRay(screenPoint);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Plane plane{node()->forward(), node()->position()};
  // A ray that misses the plane gives the canvas's own position.
  return plane.Hit(ScreenRay(screenPoint)).value_or(plane.point);
}

Node* Canvas::HitAt(Vec2 screenPoint) const {
  if (!takesTouches || !IsActiveAndEnabled()) return nullptr;
  Hit hit;
  Search(node(), ScreenRay(screenPoint), false, hit);
  return hit.node;
}

std::vector<Canvas::Item> Canvas::Items() const {
  std::vector<Item> items;
  if (IsActiveAndEnabled() && IsShown(node())) Collect(node(), {}, items);
  // Stable, so tree order holds within each group; foreground items come last and are drawn on
  // top.
  std::ranges::stable_sort(items, {}, &Item::isForeground);
  return items;
}

}  // namespace eggshelf
