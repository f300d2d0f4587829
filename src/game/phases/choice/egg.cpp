/*
 * Moves an egg through the hand, the pedestal and the punch that throws it off. UpdateGripPosition
 * and Choose cover a share of the remaining way per call, based on the frame time, so they must be
 * called repeatedly. A chosen egg is kinematic until UnChoose returns it to physics.
 * FinishScaleDownBody makes further calls of Choose do nothing, and HideTitlePoint then sheds the
 * title's letters.
 */
#include "game/phases/choice/egg.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {
namespace {

constexpr float kFollowSpeed = 17;
constexpr float kThrowForce = 350;
constexpr float kChooseSpeed = 10;
constexpr float kChosenScale = 1.4f;
constexpr float kShrinkSeconds = 0.15f;
constexpr float kFinalShrinkSeconds = 0.9f;
constexpr float kPunchSideForce = 20;
constexpr float kPunchTorque = 150;
constexpr float kPunchSeconds = 0.2f;
constexpr float kLetterLifetime = 2;
constexpr float kLetterShrinkSeconds = 0.4f;

}  // namespace

void Egg::Initialize(int id, std::shared_ptr<ModelInfo> model) {
  shelfId = id;
  modelInfo = std::move(model);
}

RigidBody* Egg::rigidBody() const { return node()->Get<RigidBody>(); }

// The heap may have been hidden in the middle of a punch.
void Egg::Enabled() { node()->Get<Collider>()->SetEnabled(true); }

void Egg::Grip() {
  node()->layer = Layer::IgnoreRaycast;
  isInGrip_ = true;
  // Without this, an egg let go before it moved would be thrown with the last step of an earlier
  // grip.
  lastDirection_ = kZero;
  Sound::Instance().GripEgg(true);
}

void Egg::UnGrip() {
  node()->layer = Layer::Choose;
  // The last step sets the throw: 0.02 units give an impulse of 7. An egg that sits on the
  // pedestal is not thrown.
  if (!isChoosed_) rigidBody()->AddForce(lastDirection_ * kThrowForce, ForceMode::Impulse);
  isInGrip_ = false;
  Sound::Instance().GripEgg(false);
}

void Egg::UpdateGripPosition(Vec3 position) {
  const Vec3 from = node()->position();
  // At 60 frames a second the egg covers about 0.28 of the remaining distance in one step.
  lastDirection_ = Lerp(from, position, kFollowSpeed * Time::Delta()) - from;
  node()->SetPosition(from + lastDirection_);
  // Or it would go on gathering the speed of a fall in the hand.
  rigidBody()->velocity = kZero;
}

void Egg::Choose(const Node* point) {
  if (finishScaleDown_) return;
  if (!std::exchange(isChoosed_, true)) VibrationInitiator::Instance().QuickVibrate();
  // A shrink still running from UnChoose would work against the growth below.
  shrinking_.Kill();
  // A frame of 0.02 seconds covers a fifth of the way. One of 0.2 would give 2, and the clamp
  // makes that land exactly on the pose.
  const float share = Clamp01(kChooseSpeed * Time::Delta());
  body->SetLocalScale(Lerp(body->localScale(), Vec3(kChosenScale), share));
  rigidBody()->isKinematic = true;
  node()->SetPose({Lerp(node()->position(), point->position(), share),
                   Slerp(node()->rotation(), point->rotation(), share)});
  ShowDetail(true);
}

void Egg::UnChoose(bool withPunch, float punchForce) {
  shrinking_.Kill();
  shrinking_ = tween::Scale(body, 1.f, kShrinkSeconds);
  // Must come before the punch, because a kinematic body does not react to forces.
  rigidBody()->isKinematic = false;
  if (withPunch && !punchCor_.IsRunning()) punchCor_ = StartSequence(Punching(punchForce));
  isChoosed_ = false;
  ShowDetail(false);
}

void Egg::ShowDetail(bool isDetailed) {
  if (!originalModel) return;
  // Exactly one of the two models is shown. An egg with an originalModel therefore needs an
  // optimizedModel as well.
  originalModel->SetActive(isDetailed);
  optimizedModel->SetActive(!isDetailed);
}

Sequence Egg::Punching(float force) {
  Sound::Instance().Punch();
  // With its collider off for 0.2 seconds, the egg can fly clear without catching on its
  // neighbours.
  node()->Get<Collider>()->SetEnabled(false);
  const float aside = Random::Range(-kPunchSideForce, kPunchSideForce);
  rigidBody()->AddForce({aside, force, force}, ForceMode::Impulse);
  rigidBody()->AddTorque(kRight * kPunchTorque, ForceMode::Impulse);
  co_await Seconds(kPunchSeconds);
  node()->Get<Collider>()->SetEnabled(true);
}

void Egg::FinishScaleDownBody() {
  // The flag stops Choose, which would otherwise kill or outweigh a change of scale on its next
  // call.
  finishScaleDown_ = true;
  tween::Scale(body, 1.f, kFinalShrinkSeconds);
}

void Egg::HideTitlePoint(float delay) {
  if (titleSpot) StartSequence(DroppingTitle(delay));
}

Sequence Egg::DroppingTitle(float delay) {
  co_await Seconds(delay);
  // Collected before the first letter falls, since DropLetter takes each one out of the title.
  const std::vector<RigidBody*> letters = titleSpot->GetAllInChildren<RigidBody>();
  if (!letters.empty()) Sound::Instance().DropLetters();
  float spin = titleTorqueMultiplier;
  for (RigidBody* letter : letters) {
    DropLetter(letter, spin);
    // With uniqueTorque, a multiplier of 5 spins the letters by 5, -5, 5 and so on.
    if (uniqueTorque) spin = -spin;
  }
}

void Egg::DropLetter(RigidBody* letter, float spin) const {
  Node* pivot = letter->node();
  Node* picture = pivot->children().at(0);
  // Moves the pivot to the picture and then the picture back onto the pivot. Nothing shifts on the
  // screen, but the letter now turns about its picture. The pivot needs at least one child.
  pivot->SetPosition(picture->position());
  picture->SetLocalPosition(kZero);
  const Vec3 away = Normalized(pivot->position() - node()->position() + titleAddForceDirection);
  // Once detached, the letter no longer follows the egg's movement.
  pivot->SetParent(nullptr);
  letter->isKinematic = false;
  letter->AddForce(away * titleForceMultiplier, ForceMode::Impulse);
  letter->AddTorque(pivot->right() * spin, ForceMode::Impulse);
  // The camera is closing in, and would see it ever larger.
  tween::Scale(picture, 0.f, kLetterShrinkSeconds);
  Destroy(pivot, kLetterLifetime);
}

}  // namespace eggshelf
