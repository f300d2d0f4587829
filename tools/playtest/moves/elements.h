#pragma once

#include "game/screens/ui_screens.h"

namespace eggshelf {

/// The element of the interface that is a `T`.
template <class T>
Ref<T> Element() {
  return UIScreens::Instance().GetElement<T>();
}

}  // namespace eggshelf
