#pragma once

#include "engine/ui/canvas_group.h"
#include "game/screens/screen_element.h"
#include "game/screens/screen_fade.h"

namespace eggshelf {

/// An element that comes and goes by the usual fade. Override `Show` and `Hide` to add to them.
class FadingScreen : public Component, public IScreenElement {
 public:
  /// On the element's own node.
  Ref<CanvasGroup> group;

  void Show(bool immediately) override {
    fade_.Show(group, immediately, [this] { Shown(); });
  }
  void Hide(bool immediately) override {
    fade_.Hide(group, immediately, [this] { Hidden(); });
  }

 protected:
  /// At the end of a show.
  virtual void Shown() {}
  /// At the end of a hide, before the node is deactivated.
  virtual void Hidden() {}

 private:
  ScreenFade fade_;
};

/// An element that is nothing but its looks.
class TemplateScreen final : public FadingScreen {};

}  // namespace eggshelf
