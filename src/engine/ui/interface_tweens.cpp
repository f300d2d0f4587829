/*
 * Builds the interface's tweens on the general ones. Fades, tints and fills animate a member
 * through its address, a move goes through getter and setter, and the pops chain two scalings in a
 * timeline.
 */
#include "engine/ui/interface_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf::tween {
namespace {

constexpr float kPopOvershoot = 1.1f;
constexpr float kPopLong = 0.2f;
constexpr float kPopShort = 0.1f;

}  // namespace

Tween Fade(CanvasGroup* group, float alpha, float duration) {
  return Field(group, &Ref<CanvasGroup>(group)->alpha, alpha, duration);
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
  return Field(graphic, &Ref<Graphic>(graphic)->color.a, alpha, duration);
}

Tween Tint(Graphic* graphic, Color to, float duration) {
  return Field(graphic, &Ref<Graphic>(graphic)->color, to, duration);
}

Tween Fill(Image* image, float amount, float duration) {
  return Field(image, &Ref<Image>(image)->fillAmount, amount, duration);
}

Tween AnchoredMove(RectTransform* rect, Vec2 to, float duration) {
  // The position is read and written through methods, so it has no member address to hand to
  // Field.
  return To(
      rect, [rect] { return rect->anchoredPosition(); },
      [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, to, duration);
}

Tween PopIn(Ref<Node> node, float delay) {
  // Sets no starting scale: a node that should grow from nothing must be at 0 beforehand.
  return Timeline(node)
      .Append(Scale(node, kPopOvershoot, kPopLong))
      .Append(Scale(node, 1.f, kPopShort))
      .Delay(delay);
}

Tween PopOut(Ref<Node> node) {
  // Ends at scale 0 without deactivating the node.
  return Timeline(node)
      .Append(Scale(node, kPopOvershoot, kPopShort))
      .Append(Scale(node, 0.f, kPopLong));
}

}  // namespace eggshelf::tween
