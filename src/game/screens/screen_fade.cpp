/*
 * Fades a canvas group's alpha, switching its node on before a show and off after a hide. Both
 * paths go through FadeTo, which owns the single tween. A time of zero sets the alpha and runs the
 * last step within the call.
 */
#include "game/screens/screen_fade.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/interface_tweens.h"

namespace eggshelf {

void ScreenFade::Show(Ref<CanvasGroup> group, bool immediately, Action onShown, float time) {
  group->node()->SetActive(true);
  if (immediately) return FadeTo(group, 1, 0, {});
  FadeTo(group, 1, time, std::move(onShown));
}

void ScreenFade::Hide(Ref<CanvasGroup> group, bool immediately, Action onHidden, float time) {
  FadeTo(group, 0, immediately ? 0 : time, [group, onHidden] {
    if (onHidden) onHidden();
    group->node()->SetActive(false);
  });
}

void ScreenFade::FadeTo(Ref<CanvasGroup> group, float alpha, float time, Action then) {
  // Without this, a hide cut short by a show would still deactivate the node when it ended.
  tweener_.Kill();
  if (time > 0) {
    tweener_ = tween::Fade(group, alpha, time);
    if (then) tweener_.OnComplete(group, std::move(then));
  } else {
    group->alpha = alpha;
    if (then) then();
  }
}

}  // namespace eggshelf
