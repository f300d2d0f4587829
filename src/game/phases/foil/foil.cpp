/*
 * Peels one sheet by easing the time it shows towards a target that drags push up. Passing 0.85
 * ends the player's control, reports the sheet at once and plays out the rest over 0.3 seconds,
 * whereas a big swipe reports when its own tween ends. Past 0.95 the sheet also drops while it is
 * above zero height, even after completion, because Fall runs before the early return in Update.
 */
#include "game/phases/foil/foil.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "game/feedback/sound.h"

namespace eggshelf {
namespace {

// Peel times.
constexpr float kComesOffAt = 0.85f;
constexpr float kFallsAt = 0.95f;
constexpr float kAudibleMove = 0.01f;

constexpr float kFallSpeed = 6;
constexpr float kEaseRate = 17;
constexpr float kComeOffSeconds = 0.3f;

}  // namespace

void Foil::Created() { animator_ = node()->Get<Animator>(); }

void Foil::Update() {
  Fall();
  if (isComplete_) return;
  Rustle();
  if (targetAnimationTime_ > kComesOffAt) ComeOff();
  EaseToTarget();
}

void Foil::Fall() {
  if (currentAnimationTime_ > kFallsAt && node()->position().y > 0)
    node()->Translate(kDown * kFallSpeed * Time::Delta(), Space::World);
}

void Foil::Rustle() {
  // All sheets share one sound, which those still untouched would keep turning down.
  if (currentAnimationTime_ == 0 || currentAnimationTime_ >= kComesOffAt) return;
  // timeRef_ moves only when movement counts, so slow peeling adds up: with steps of 0.004 a
  // frame, the third one counts, at 0.012.
  const bool isMoving = std::abs(currentAnimationTime_ - timeRef_) > kAudibleMove;
  if (isMoving) timeRef_ = currentAnimationTime_;
  Sound::Instance().SoundOnDrag(currentAnimationTime_, isMoving);
}

void Foil::LetGo() {
  inerciaTweener_.Kill();
  isComplete_ = true;
  Sound::Instance().SoundOnDrag(false);
}

void Foil::ComeOff() {
  LetGo();
  // Update stops easing once isComplete_ is set, so this tween has to carry the shown time along
  // as it raises the target.
  tween::Field(this, &targetAnimationTime_, 1, kComeOffSeconds)
      .OnUpdate(this, [this] { EaseToTarget(); })
      .OnComplete(this, [this] { node()->SetActive(false); });
  OnComplete(this);
}

void Foil::EaseToTarget() {
  Show(Lerp(currentAnimationTime_, targetAnimationTime_, kEaseRate * Time::Delta()));
}

void Foil::Show(float time) {
  currentAnimationTime_ = time;
  if (animator_) animator_->SetFloat("time", time);
}

void Foil::UpdateTargetAnimationTime(float addTime) {
  if (isComplete_) return;
  lastAddTime_ = addTime;
  targetAnimationTime_ = Clamp01(targetAnimationTime_ + addTime);
}

// The last drag's addition fades to zero, and each value on the way is added to the target, so the
// sheet glides to a stop.
void Foil::UnGrip() {
  const float seconds = Service<FoilTuning>().InerciaDuration;
  inerciaTweener_ = tween::Float(this, lastAddTime_, 0, seconds,
                                 [this](float added) { UpdateTargetAnimationTime(added); });
}

void Foil::OnBigSwipe(float bigSwipeDuration) {
  LetGo();
  // A sheet at 0.4 with a duration of 0.5 takes 0.6 * 0.5 = 0.3 seconds, so less foil tears off in
  // proportionally less time.
  const float seconds = (1 - currentAnimationTime_) * bigSwipeDuration;
  tween::Float(this, currentAnimationTime_, 1, seconds, [this](float time) {
    Show(time);
  }).OnComplete(this, [this] { OnComplete(this); });
}

}  // namespace eggshelf
