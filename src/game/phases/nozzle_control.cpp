/*
 * Passes touches to the tool through `grip_` and keeps the hint, hold sound and effects in step
 * with them. The handlers are subscribed in `Initialize`, but presses and drags do nothing until
 * `Open`. The state only moves forward, from waiting to open to closed, so a closed control cannot
 * be opened again.
 */
#include "game/phases/nozzle_control.h"

#include "game/egg/egg_spot.h"
#include "game/feedback/sound.h"
#include "game/tools/nozzle_tool.h"

namespace eggshelf {

void NozzleControl::Initialize() {
  grip_.hammer = hammer.get();
  hammer->StopHooverFx();
  hint.Setup<CrashTutorialScreen>(this, &saved::Tutorial::hooverCrashShowed,
                                  [this] { return state_ == State::Closed; });
  InputHandler::OnTouchDown.Subscribe(this, &NozzleControl::OnTouchDownHandler);
  InputHandler::OnTouchDrag.Subscribe(this, &NozzleControl::OnTouchDragHandler);
  InputHandler::OnTouchUp.Subscribe(this, &NozzleControl::OnTouchUpHandler);
}

void NozzleControl::Play() {
  constexpr float kHoldSoundFade = 0.2f;
  feedback_.Begin();
  if (holdSound) Sound::Instance().SetHoldSourceParams(holdSound, kHoldSoundFade);
}

void NozzleControl::Open() {
  if (state_ != State::Waiting) return;
  state_ = State::Open;
  // A finger that went down while waiting was ignored by the touch handler, so its hold is picked
  // up here.
  grip_.TakeHeldFinger();
  if (grip_.isHolding() && startsOnPress) hammer->ActivateHooverFx();
}

void NozzleControl::Close() {
  state_ = State::Closed;
  grip_.Drop();
  hammer->StopHooverFx();
  if (holdSound) Sound::Instance().SoundOnHold(false);
}

void NozzleControl::End() {
  state_ = State::Closed;
  hint.HideTutorial(true);
  InputHandler::Unsubscribe(this);
  feedback_.End();
}

void NozzleControl::Update() {
  if (state_ == State::Open) grip_.TurnStand(*eggSpot);
}

void NozzleControl::OnTouchDownHandler(const TouchEvent& touch) {
  if (state_ != State::Open) return;
  if (holdSoundStart) holdSoundStart->Play();
  grip_.Press();
  if (startsOnPress) hammer->UpdatePosition(touch.delta);
  OnPress();
}

void NozzleControl::OnTouchDragHandler(const TouchEvent& touch) {
  if (state_ != State::Open) return;
  if (holdSound) Sound::Instance().SoundOnHold(true);
  hint.HideTutorial();
  grip_.Drag(touch.delta);
}

void NozzleControl::OnTouchUpHandler(const TouchEvent& touch) {
  // Comes before the state check, so that lifting the finger after `Close` still silences the
  // sound.
  if (holdSound) Sound::Instance().SoundOnHold(false);
  if (state_ != State::Open) return;
  // `OnTap` is raised before the release, so its subscribers run while the tool is still held.
  grip_.wasDrag() ? hammer->StopHooverFx() : OnTap();
  grip_.Release(touch.position, eggSpot->node()->position());
  hint.ShowDelayTutorial();
}

}  // namespace eggshelf
