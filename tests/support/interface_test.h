#pragma once

#include "content/ui/interface.h"
#include "game/screens/ui_screens.h"
#include "support/touch_test.h"

namespace eggshelf {

/// A world with the game's whole interface, and nothing behind it.
class InterfaceTest : public TouchTest {
 protected:
  static constexpr Vec2 kOpenSpace = kScreenSize / 2.f;

  /// Call it once the test has made its settings.
  static void BuildInterface() { Instantiate(InterfaceTemplate()); }
  template <class T>
  static T* Element() {
    return UIScreens::Instance().GetElement<T>();
  }
  template <class T>
  static bool IsShown() {
    return Element<T>()->IsActiveAndEnabled();
  }
  /// Also waits for the fades and pops.
  void GoTo(TypeScreen screen) {
    UIScreens::Instance().GoToScreen(screen);
    RunFor(0.7f);
  }
};

}  // namespace eggshelf
