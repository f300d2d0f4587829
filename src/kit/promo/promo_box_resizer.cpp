/*
 * Works out how many pixels wide and high the promotion box must be on the reference screen and
 * compares its rectangle with that. The outcome is only recorded in the component's fields; the
 * box itself is not resized.
 */
#include "kit/promo/promo_box_resizer.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {
namespace {

constexpr Vec2 kFallbackResolution{1440, 2960};
constexpr float kTolerance = 0.25f;  // pixels

}  // namespace

Vec2 PromoBoxResizer::GetReferenceResolution(std::string& source) const {
  if (overrideReferenceResolution) {
    source = "override";
    return overrideRes;
  }
  const bool isOnCanvas = node()->GetInParent<Canvas>();
  source = isOnCanvas ? "canvas" : "fallback (1440×2960)";
  return isOnCanvas ? kScreenSize : kFallbackResolution;
}

// A width of 1440 gives 1440 × 140 / 320 = 630 pixels. Without a rectangle only `status` changes.
void PromoBoxResizer::Recalculate() {
  const RectTransform* rect = node()->Get<RectTransform>();
  if (!rect) {
    status = "The rectangle was not found.";
    return;
  }
  refRes = GetReferenceResolution(refSource);
  minPx = refRes.x * MinLogicalSize / BaselineWidth;
  // The tolerance absorbs rounding on both sides: a need of 630.2 becomes 630, and a side of 629.8
  // counts as 630.
  const float needed = std::ceil(minPx - kTolerance);
  const Vec2 current = glm::floor(rect->size() + kTolerance);
  status = fmt::format("Ref {}×{} ({}) | need ≥ {} px | current {}×{} px | {}", refRes.x, refRes.y,
                       refSource, needed, current.x, current.y,
                       std::min(current.x, current.y) < needed ? "TOO SMALL" : "OK");
}

}  // namespace eggshelf
