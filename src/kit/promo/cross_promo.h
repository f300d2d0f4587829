#pragma once

#include "engine/scene/component.h"

namespace eggshelf {

class Button;
class RectTransform;
class VideoPlayer;

/// The promotion box. It shows the kit's in-play advertisement when the kit is set up for one, and
/// otherwise a promoted app's video.
class CrossPromo : public Component {
 public:
  /// The box itself: a child, hidden until there is something to show.
  Ref<RectTransform> promoRect;
  Ref<Node> inPlayImage;  ///< Optional.
  Ref<Node> inPlayText;   ///< Optional.
  Ref<VideoPlayer> videoPlayer;
  Ref<Button> promoButton;

  /// Called by the kit once it has started.
  static void Init();

  void Show();
  void Hide();

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
};

}  // namespace eggshelf
