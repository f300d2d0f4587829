#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class CanvasGroup;
class Image;

enum class ChoicPanelState { Clear, Choose, Unchoose };

/// The marker that moves over the chosen card. Its node carries its image.
class SelectPanel : public Component {
 public:
  Ref<CanvasGroup> newPanelGroup;
  /// The scale that it dips to while it travels, as far as the curve rises.
  float scaleChanger = 0.9f;
  Curve scaleCurve{{0, 0}, {0.5f, 1}, {1, 0}};

  Image* image() const;
  void UpdatePosition(Vec3 position, bool immediate);
  void SetAs(ChoicPanelState state, bool immediate);
  void SetNewAs(bool state, bool immediate);

 private:
  Tween scaleTweener_;
  Tween fade_;
};

}  // namespace eggshelf
