/*
 * Shows one overlay of the tutorials host and takes it away again, now or after a delay, and keeps
 * a saved flag that tells the first showing from later ones. Setup must come first, since the
 * overlay type and the flag come from it. Both the direct and the delayed path end in
 * ShowTutorial, where the guard against a repeat and the aim check sit.
 */
#include "game/screens/tutorials/tutorial_hint.h"

#include "engine/core/log.h"
#include "game/save/player_data.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {
namespace {

Ref<TutorialsScreen> Host() { return UIScreens::Instance().GetElement<TutorialsScreen>(); }

}  // namespace

bool TutorialHint::WasShown() const {
  if (!overlay_) throw Error("a hint is used before its set-up");
  return PlayerData::Instance().tutorials.Value.*flag_;
}

void TutorialHint::SelectTutorialOnStart() {
  if (WasShown()) {
    ShowDelayTutorial();
  } else if (!isFinished_ || !isFinished_()) {
    ShowTutorial();
  }
}

void TutorialHint::ShowTutorial() {
  const bool isFirstTime = !WasShown();
  // The aim is not asked while the hint is already up. When it refuses, the saved flag stays
  // unset, so the next start still counts as the first.
  if (isTutorialActive_ || (aim && !aim())) return;
  isTutorialActive_ = true;
  if (isLogged) Log("show");
  Host()->ShowTutorial(*overlay_, false);
  if (!isFirstTime) return;
  PlayerData::Instance().tutorials.Value.*flag_ = true;
  PlayerData::Instance().tutorials.Save();
}

void TutorialHint::HideTutorial(bool forceHide) {
  // Stops the wait even when no hint is up, so a touch during the delay cancels the show that was
  // pending.
  delayedShow_.Stop();
  if (!overlay_ || !(forceHide || isTutorialActive_)) return;
  if (isLogged && isTutorialActive_) Log("hide");
  isTutorialActive_ = false;
  Host()->HideTutorial(*overlay_, false);
}

void TutorialHint::ShowDelayTutorial(float delay) {
  delayedShow_.Stop();
  delayedShow_ = owner_->StartSequence(DelayedShowTutorial(delay));
}

Sequence TutorialHint::DelayedShowTutorial(float delay) {
  co_await Seconds(delay);
  if (!isFinished_ || !isFinished_()) ShowTutorial();
}

}  // namespace eggshelf
