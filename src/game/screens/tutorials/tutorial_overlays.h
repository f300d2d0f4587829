// The hints: overlays with a hand that mimes a gesture. They never take a touch.
#pragma once

#include "game/screens/fading_screen.h"

namespace eggshelf {

class RectTransform;

class ITutorialScreen : public FadingScreen {
 public:
  Ref<Node> hand;

  RectTransform* Hand() const;

 protected:
  /// The point of the canvas that covers this point of the scene.
  static Vec3 OverScenePoint(Vec3 position);
};

/// An overlay whose hand starts its gesture once the overlay has faded in, or at once.
class GestureTutorialScreen : public ITutorialScreen {
 public:
  void Show(bool immediately) override {
    ITutorialScreen::Show(immediately);
    if (immediately) Shown();
  }

 protected:
  void Shown() override { hand->SetActive(true); }
  void Hidden() override { hand->SetActive(false); }
};

class CapsuleTutorialScreen : public GestureTutorialScreen {};
class CrashTutorialScreen : public GestureTutorialScreen {};
class FoilTutorialScreen : public GestureTutorialScreen {};
class LinkTutorialScreen : public GestureTutorialScreen {};
class StickerTutorialScreen : public GestureTutorialScreen {};
class TapTutorialScreen : public GestureTutorialScreen {};
class TapDuplicateTutorialScreen : public ITutorialScreen {};

class LocationTutorialScreen : public GestureTutorialScreen {
 public:
  void InitializeHandPosition(Vec2 screenPosition);
};

class TapTeamCombineTutorialScreen : public ITutorialScreen {
 public:
  Vec3 handOffset = kZero;  ///< In world units.

  void UpdateHandPosition(const Node* target);
};

/// Drags from one point to another, over and over. The hand's animator follows "time".
class DragTutorialScreen : public ITutorialScreen {
 public:
  /// The animator's time at which the finger is down.
  float handInValue = 0.3f;
  float handInDuration = 0.3f;
  float handOutDuration = 0.3f;
  float handMoveDuration = 0.3f;

 protected:
  /// On the canvas.
  std::pair<Vec3, Vec3> handPoints{kZero, kZero};

  void Shown() override;
  void Hidden() override;

 private:
  Sequence HandLoop();
  Tween AnimateHand(float from, float to, float duration);

  SequenceHandle handLoop_;
  Tween step_;
};

/// The egg choice goes on beneath the wheel, the settings and the fights, and so does its hint:
/// the hand keeps out of sight whenever the eggs cannot be dragged.
class ChoiceTutorialScreen : public DragTutorialScreen {
 public:
  /// The hand keeps to the egg, wherever it rolls.
  void Follow(Ref<Node> egg, Ref<Node> pedestal);

 private:
  void Update() override;

  Ref<Node> egg_;
  Ref<Node> pedestal_;
};

/// From one fighter to another. Shown at once, it starts at once.
class TapDragFightTutorialScreen : public DragTutorialScreen {
 public:
  Vec3 handOffset = kZero;  ///< In world units.

  void Show(bool immediately) override {
    DragTutorialScreen::Show(immediately);
    if (immediately) Shown();
  }

  void InitiliazePoints(const Node* first, const Node* second);
};

}  // namespace eggshelf
