#pragma once

#include "game/save/singleton.h"

namespace eggshelf {

/// Decides whether the finish screen promotes another app, and waits a moment before it does.
/// It shares its node with a `CrossPromo`; without one in the scene, nothing happens.
class QuorPromoManager : public Singleton<QuorPromoManager> {
 public:
  static void Show();
  static void Hide();

 private:
  Sequence ShowingAfter(float seconds);
};

}  // namespace eggshelf
