#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class Text;

/// Tells the chosen egg's chance of an epic toy.
class EpicBubble : public Component {
 public:
  Ref<Text> percentText;
  Ref<Node> scaleBody;

  void Show(float percent);
  void Hide(bool immediate);

 private:
  void Created() override { startScale_ = node()->localScale(); }

  Tween scaleTweener_;
  Vec3 startScale_ = kOne;
};

}  // namespace eggshelf
