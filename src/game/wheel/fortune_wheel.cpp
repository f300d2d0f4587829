/*
 * Builds the slices and turns them to a prize that Initialize has already been given. The flag
 * haveRotated_ ties the steps together: it starts true, RotateWheel sets it, and Show builds
 * slices only while it is set and then clears it. The normal order is Initialize, UpdateSegments,
 * RotateWheel; Spinning then animates the turn, announces the slice and reports the spin.
 */
#include "game/wheel/fortune_wheel.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "game/feedback/vibration_initiator.h"
#include "game/save/player_data.h"
#include "game/wheel/fortune_circle_segment.h"
#include "game/wheel/fortune_wheel_content.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr float kFullTurn = 360;
constexpr int kFewestTurns = 4;
constexpr int kMostTurns = 6;
constexpr float kSecondsAtRest = 0.3f;

void ReportSpin(const FortuneLoot& prize, bool byReward) {
  if (!byReward) {
    const int price = FortuneWheelContent::Instance().spinPrice;
    // The price has already left the money, so adding it back gives the balance before the spin:
    // 400 left after a price of 100 is reported as 500.
    const int balance = PlayerData::Instance().money.Value + price;
    QuorKit::trackEvent("soft_outcome", price, balance, "fortune_wheel");
    Log("soft_outcome: {}/{}/fortune_wheel", price, balance);
  }
  const std::string paidWith = byReward ? "ads" : "dust";
  const std::string won = prize.IsMoney() ? "money: " + std::to_string(prize.moneyCount)
                                          : ToString(prize.setType) + "_" + prize.modelInfo->Name();
  QuorKit::trackEvent("wheel_use", paidWith, won);
  Log("{} - {}", paidWith, won);
}

}  // namespace

void FortuneWheel::Created() {
  fxRadius_ = wheelFx->localPosition().y;
  ShowSparkles(false);
}

void FortuneWheel::Initialize(FortuneLoots storables, std::shared_ptr<FortuneLoot> futureLoot) {
  fortuneWheelStorables_ = std::move(storables);
  // Each loot's random number sets its place, so the prize can lie anywhere on the wheel; equal
  // numbers keep their order.
  std::ranges::stable_sort(fortuneWheelStorables_, {}, &FortuneLoot::WheelId);
  futureLoot_ = std::move(futureLoot);
}

void FortuneWheel::UpdateSegments() {
  if (haveRotated_) {
    // The list is emptied before Show fills it anew, and the last spin's turn is undone so that
    // the new slices start from zero.
    for (const auto& segment : std::exchange(segments_, {})) Destroy(segment->node());
    wheelCenterSpot->SetLocalRotation(kNoRotation);
    Show();
  }
  for (const auto& segment : segments_) segment->ClearEggObject();
  ShowLoots();
}

void FortuneWheel::Show() {
  if (!std::exchange(haveRotated_, false)) return;
  const int count = std::ssize(fortuneWheelStorables_);
  const float radius = RectTransform::Of(node())->size().x / 2;
  anglePerItem_ = kFullTurn / count;
  for (int i = 0; i < count; ++i) {
    auto* segment =
        Instantiate(circleSeggmentTemplate, wheelCenterSpot)->Get<FortuneCircleSegment>();
    segment->Initialize(segmentColors[i % segmentColors.size()], fortuneWheelStorables_[i],
                        totalMaxVertices / count, radius,
                        firstSegmentAngleOffset + i * anglePerItem_, anglePerItem_);
    segments_.push_back(segment);
  }
}

void FortuneWheel::ShowLoots() {
  for (const auto& segment : segments_) segment->Show();
}

void FortuneWheel::HideLoots() {
  for (const auto& segment : segments_) segment->Hide();
}

int FortuneWheel::GetNumber() const {
  // Compares pointers, not contents. A prize outside the list would give the list's size, which
  // at() in Spinning rejects with an exception.
  return std::ranges::find(fortuneWheelStorables_, futureLoot_) - fortuneWheelStorables_.begin();
}

void FortuneWheel::RotateWheel(bool byReward) {
  if (spin_.IsRunning()) return;
  haveRotated_ = true;
  const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
  const float error = Random::Range(-endAngleError, endAngleError);
  // A slice's middle lies half a slice short of its start angle. For index 3 of 8 and 4 turns, 135
  // - 22.5 + 1440 gives -1552.5 before the error, which carries the middle from 112.5 past the
  // offset to exactly 4 whole turns back.
  const float to = error - (anglePerItem_ * GetNumber() - anglePerItem_ / 2 + kFullTurn * turns);
  spin_ = StartSequence(Spinning(to, SpinDuration * turns / kMostTurns, byReward));
}

Sequence FortuneWheel::Spinning(float to, float duration, bool byReward) {
  VibrationInitiator::Instance().SetCurrentQuickPallete(VibrationPalleteType::FortuneWheel);
  const float from = wheelCenterSpot->localEuler().z;
  float nextPulse = 0;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    const float share = spinCurve.Evaluate(elapsed / duration);
    // Pulses follow the distance turned, not the time, so they thin out where the curve slows; at
    // most one comes in a frame.
    if (share >= nextPulse) {
      VibrationInitiator::Instance().QuickVibrateCurrentPallete();
      nextPulse += vibroDelayStep;
    }
    wheelCenterSpot->SetLocalEuler({0, 0, std::lerp(from, to, share)});
    co_await NextFrame();
  }
  // The loop ends once the duration is reached, without drawing the last position, so the exact
  // end is set here.
  wheelCenterSpot->SetLocalEuler({0, 0, to});
  mainFx->Play();
  co_await Seconds(kSecondsAtRest);

  // Listeners run before the report. A dust prize is paid only after a wait, so ReportSpin still
  // sees the money without it.
  OnFortuneWheelComplete(segments_.at(GetNumber()));
  Log("Prize: {}", GetNumber());
  VibrationInitiator::Instance().DiscardCurrentQuickPallete();
  ReportSpin(*futureLoot_, byReward);
}

Sequence FortuneWheel::ShowWheelFx() {
  ShowSparkles(true);
  const float end = startAngle + std::numbers::pi_v<float>;
  for (float angle = startAngle; angle < end; angle += speedOfFx * Time::Delta()) {
    const Vec3 place = fxRadius_ * Vec3{std::sin(angle), std::cos(angle), 0};
    wheelFx->SetLocalPosition(place);
    wheelFxOpposite->SetLocalPosition({-place.x, place.y, 0});
    co_await NextFrame();
  }
  ShowSparkles(false);
}

void FortuneWheel::ShowSparkles(bool shown) {
  wheelFx->SetActive(shown);
  wheelFxOpposite->SetActive(shown);
}

}  // namespace eggshelf
