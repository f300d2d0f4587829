#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

/// Eases the `Backdrop` on its node to the colour of the chosen egg's set, and back to the home
/// colour for the next choice.
class SetBackdrop : public Component {
 public:
  Color home = Rgb(0xFFC2B4);
  float speed = 4;  // share of the way, a second

 private:
  void Update() override;
  Color Wanted() const;

  Color shown_ = home;
};

}  // namespace eggshelf
