/*
 * Places the tutorial hand over things in the scene and runs its drag loop. Scene positions go
 * through the main camera to the screen and from there to the canvas, on which the hand moves. The
 * loop shares handPoints with the subclasses that fill it: one sets the points once per call,
 * another renews them on each update.
 */
#include "game/screens/tutorials/tutorial_overlays.h"

#include "engine/render/camera.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/input/item_chooser_lock.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {

RectTransform* ITutorialScreen::Hand() const { return hand->Get<RectTransform>(); }

Vec3 ITutorialScreen::OverScenePoint(Vec3 position) {
  const Ref<Camera> camera = Camera::Main();
  return UIScreens::Instance().canvas->ScreenToWorld(camera->WorldToScreenPoint(position));
}

void ChoiceTutorialScreen::Follow(Ref<Node> egg, Ref<Node> pedestal) {
  egg_ = egg;
  pedestal_ = pedestal;
}

void ChoiceTutorialScreen::Update() {
  // Until Follow has given both nodes, and again if one of them is gone, the points keep their
  // last values.
  if (egg_ && pedestal_) {
    handPoints = {OverScenePoint(egg_->position()), OverScenePoint(pedestal_->position())};
  }
  // Only the hand's node is switched here; the drag loop is not stopped by it.
  hand->SetActive(!ItemChooserLock::Get().IsDisabled &&
                  UIScreens::Instance().CurrentScreen == TypeScreen::CHOICE_PHASE_SCREEN);
}

void LocationTutorialScreen::InitializeHandPosition(Vec2 screenPosition) {
  Hand()->SetAnchoredPosition(screenPosition);
}

void TapTeamCombineTutorialScreen::UpdateHandPosition(const Node* target) {
  hand->SetPosition(OverScenePoint(target->position() + handOffset));
}

void TapDragFightTutorialScreen::InitiliazePoints(const Node* first, const Node* second) {
  // The points are taken once, so fighters that move afterwards need another call.
  handPoints = {OverScenePoint(first->position() + handOffset),
                OverScenePoint(second->position() + handOffset)};
}

void DragTutorialScreen::Shown() {
  // Clears what an earlier showing left running, so that two loops never move the same hand.
  Hidden();
  handLoop_ = StartSequence(HandLoop());
}

void DragTutorialScreen::Hidden() {
  handLoop_.Stop();
  step_.Kill();
  hand->Get<Animator>()->SetFloat("time", 0);
}

Sequence DragTutorialScreen::HandLoop() {
  while (true) {
    const Action keepToStart = [this] { hand->SetPosition(handPoints.first); };
    keepToStart();
    // While the finger goes down, each update puts the hand back on the first point, so it follows
    // an egg that rolls. With the default values "time" runs from 0 to 0.3, holds there during the
    // move and then runs on to 1, and one round takes 0.9 seconds.
    co_await (step_ = AnimateHand(0, handInValue, handInDuration).OnUpdate(this, keepToStart));
    co_await (step_ = tween::Move(hand, handPoints.second, handMoveDuration));
    co_await (step_ = AnimateHand(handInValue, 1, handOutDuration));
  }
}

Tween DragTutorialScreen::AnimateHand(float from, float to, float duration) {
  Animator* animator = hand->Get<Animator>();
  return tween::Float(animator, from, to, duration,
                      [animator](float time) { animator->SetFloat("time", time); });
}

}  // namespace eggshelf
