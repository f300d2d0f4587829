#pragma once

#include <functional>

#include "game/save/saved_records.h"
#include "game/screens/tutorials/tutorial_overlays.h"

namespace eggshelf {

/// Decides when its owner's hint is due: at once the first time that the player meets the gesture,
/// and afterwards only when nothing has happened for a while. A phase holds one as a member:
///
///   hint_.Setup<FoilTutorialScreen>(this, &saved::Tutorial::foilEggShowed, [this] { return done;
///   });
///
/// and calls `SelectTutorialOnStart` when the camera has arrived, `HideTutorial` on a touch,
/// `ShowDelayTutorial` on its release and `HideTutorial(true)` at its end.
class TutorialHint {
 public:
  using Flag = bool saved::Tutorial::*;

  float tutorialRepeatDelay = 3;
  /// Says "show" and "hide" in the log as the hint comes and goes.
  bool isLogged = false;
  /// Optional: points the hand just before each showing; false calls that showing off.
  std::function<bool()> aim;

  /// A delayed show comes to nothing once `isFinished` holds, or the owner's node is inactive.
  template <class Overlay>
  void Setup(Component* owner, Flag flag, std::function<bool()> isFinished = {}) {
    owner_ = owner;
    overlay_ = &typeid(Overlay);
    flag_ = flag;
    isFinished_ = std::move(isFinished);
  }

  void SelectTutorialOnStart();
  /// The same, but the first showing waits for a moment too.
  void SelectTutorialOnStart(float firstDelay) {
    ShowDelayTutorial(WasShown() ? tutorialRepeatDelay : firstDelay);
  }
  void ShowTutorial();
  /// Also calls off a delayed show. Harmless before `Setup`.
  void HideTutorial(bool forceHide = false);
  /// Takes the place of an earlier delayed show.
  void ShowDelayTutorial() { ShowDelayTutorial(tutorialRepeatDelay); }
  void ShowDelayTutorial(float delay);

  bool isTutorialActive() const { return isTutorialActive_; }
  /// The saved flag: this kind of hint has been on the screen before.
  bool WasShown() const;

 private:
  Sequence DelayedShowTutorial(float delay);

  Ref<Component> owner_;
  const std::type_info* overlay_ = nullptr;
  Flag flag_ = nullptr;
  std::function<bool()> isFinished_;
  bool isTutorialActive_ = false;
  SequenceHandle delayedShow_;
};

}  // namespace eggshelf
