#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween Tint(Graphic* graphic, Color to, float duration);
Tween Fill(Image* image, float amount, float duration);
Tween AnchoredMove(RectTransform* rect, Vec2 to, float duration);

/// How an item of the interface comes in: to a scale of 1.1 in 0.2 s, then to 1 in 0.1 s.
Tween PopIn(Ref<Node> node, float delay = 0);
/// And how it leaves: to 1.1 in 0.1 s, then to 0 in 0.2 s.
Tween PopOut(Ref<Node> node);

}  // namespace tween
}  // namespace eggshelf
