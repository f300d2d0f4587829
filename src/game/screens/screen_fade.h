#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class CanvasGroup;

/// Brings a group's node in and out. A new fade stops the one before, along with its last step.
class ScreenFade {
 public:
  static constexpr float kSeconds = 0.3f;

  /// Activates the node and fades it in; then `onShown`, which a show at once leaves out.
  void Show(Ref<CanvasGroup> group, bool immediately, Action onShown = {}, float time = kSeconds);
  /// Fades the node out; then `onHidden`, and it is deactivated.
  void Hide(Ref<CanvasGroup> group, bool immediately, Action onHidden = {}, float time = kSeconds);

 private:
  void FadeTo(Ref<CanvasGroup> group, float alpha, float time, Action then);

  Tween tweener_;
};

}  // namespace eggshelf
