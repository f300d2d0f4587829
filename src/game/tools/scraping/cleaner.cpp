/*
 * Runs the scraping of both sides of a shell. Drags set where the knife is heading; `Update` then
 * collects touched scales, moves and poses the knife, and lifts what was collected. A scale passes
 * from `squamaMeshRenderers_` to `squamaToDismiss_`, and from there either back or off through
 * `Dismiss`. Once few enough are left, a sequence turns the shell over or finishes, while
 * `isOver_` keeps further scales from being taken. Until `Launch`, drags and `Update` have no
 * effect.
 */
#include "game/tools/scraping/cleaner.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/feedback/sound.h"
#include "game/geometry/nlerp.h"
#include "game/tools/scraping/bezier_way.h"
#include "game/tools/scraping/fish.h"

namespace eggshelf {
namespace {

constexpr float kTurnSeconds = 0.5f;

}  // namespace

void Cleaner::SetFish(Node* fish) {
  fish_ = fish->Get<Fish>();
  course_ = {{fish_->LeftPosition().x, fish_->BotPosition().y},
             {fish_->RightPosition().x, fish_->TopPosition().y}};
}

void Cleaner::SetKnife(Node* knife) {
  knife_ = knife;
  knife->SetParent(node());
  bladeMeshRenderer_ = knife->children().at(0)->Get<MeshRenderer>();
  knifePivot_ = knife->children().at(1);
  minPivotRotation_ = knifePivot_->localRotation() * AngleAxis(-minAngleOffset, kUp);
  maxPivotRotation_ = knifePivot_->localRotation() * AngleAxis(maxAngleOffset, kUp);
}

void Cleaner::InitializeFxByType(ModelSetType type) {
  const auto row = std::ranges::find(cutFxes, type, &HitFx::modelSetType);
  // A set without a row changes nothing, and `Dismiss` uses `cutFX` as long as no row has been
  // found.
  if (row != cutFxes.end()) cutFxBySetType_ = row->fx;
}

void Cleaner::Launch(Action completeAction) {
  completeAction_ = std::move(completeAction);
  ListScales(fish_->FirstSideScalesParent());
  startKnifePos_ = knifePosition_ = knife_->position();
  // The rest position to which `PoseKnifeMesh` adds its offset afresh each frame, so that offsets
  // do not pile up.
  startKnifeMeshLocalPos_ = knifePivot_->localPosition();
  isLaunch_ = true;
}

void Cleaner::Enabled() {
  InputHandler::OnTouchBeginDrag.Subscribe(this, &Cleaner::OnBeginDragEvent);
  InputHandler::OnTouchDrag.Subscribe(this, &Cleaner::OnDragEvent);
  InputHandler::OnTouchEndDrag.Subscribe(this, &Cleaner::OnEndDragEvent);
  pulses_.Begin(vibrationPalleteType);
}

void Cleaner::Disabled() {
  InputHandler::Unsubscribe(this);
  if (VibrationInitiator::Find()) pulses_.End();
}

void Cleaner::OnBeginDragEvent(const TouchEvent&) {
  // The knife trails its target, so a new drag starts from where the knife really is and drops the
  // rest of the last one.
  if (isLaunch_) knifePosition_ = knife_->position();
}

void Cleaner::OnDragEvent(const TouchEvent& touch) {
  // Not this frame's length: on a fast display the screen would be too short for one stroke.
  constexpr float kUsualFrame = 1 / 60.f;
  if (!isLaunch_) return;
  isDragging_ = true;
  deltaMoveY_ = touch.delta.y;
  const bool cuts = updateType_ == UpdateType::CutMove;
  const Vec2 wanted = Vec2(knifePosition_) + touch.delta * (cuts ? cutSpeed : speed) * kUsualFrame;
  const Vec2 center(centerPointTransform->position());
  const float depth = startKnifePos_.z + (cuts ? knifeCutOffset : 0);
  // The stored target itself is clamped, so a drag past the edge is not saved up and turning back
  // takes effect at once. The depth eases only on drag events.
  knifePosition_ = {glm::clamp(wanted, center - Vec2(bounds), center + Vec2(bounds)),
                    Lerp(knifePosition_.z, depth, smoothXMoving * Time::Delta())};
}

void Cleaner::OnEndDragEvent(const TouchEvent&) { isDragging_ = false; }

void Cleaner::Update() {
  constexpr float kLevelDrag = 0.03f;  // Pixels upward that do not yet end a cut.
  if (!isLaunch_) return;
  // The last drag's value outlives the touch, so a knife still gliding down after release goes on
  // taking scales.
  if (deltaMoveY_ < 0 && !isOver_) TakeTouchedScales();
  const bool cuts = !squamaToDismiss_.empty() && deltaMoveY_ <= kLevelDrag;
  updateType_ = cuts ? UpdateType::CutMove : UpdateType::Move;
  // Must come between taking and lifting. A scale taken in this frame starts from the blade's
  // present height; without a move in between, its descent would be 0 and `TickDismiss` would hand
  // it straight back.
  MoveKnife();
  PoseKnifeMesh();
  if (TickDismiss()) pulses_.CheckForVibro();
}

void Cleaner::MoveKnife() {
  constexpr float kFollowRate = 30, kLiftRate = 15;  // Per second.
  // At 60 frames a second this covers half of the remaining way each frame.
  knife_->SetPosition(Lerp(knife_->position(), knifePosition_, kFollowRate * Time::Delta()));
  const float offset = isDragging_ && deltaMoveY_ > 0 ? offsetByNonCut : 0;
  currentOffsetByNonCut_ = Lerp(currentOffsetByNonCut_, offset, kLiftRate * Time::Delta());
}

void Cleaner::PoseKnifeMesh() {
  // Runs from 0 at the top to 1 at the bottom: with edges at 2 and -2, a height of 1 gives 0.25.
  const float down = InverseLerp(course_.max.y, course_.min.y, knife_->position().y);
  const float across = InverseLerp(course_.min.x, course_.max.x, knifePivot_->position().x);
  // With both offsets at 0.5, a `closeCurve` value of 0.8 and a `closeCurveX` value of 0.2 give
  // 0.1 + 0.1 = 0.2 units, before the lift for an upward drag.
  const float depth = knifeOffsetByY * (1 - closeCurve.Evaluate(down)) +
                      knifeOffsetByX * closeCurveX.Evaluate(across) + currentOffsetByNonCut_;
  // Moves only the child that is seen. The blade is its sibling, so this pose does not affect
  // which scales are touched.
  knifePivot_->SetLocalPosition(startKnifeMeshLocalPos_ + kForward * depth);
  knifePivot_->SetRotation(Nlerp(maxPivotRotation_, minPivotRotation_, across));
}

void Cleaner::ListScales(const Node* squamaParent) {
  squamaMeshRenderers_.clear();
  for (const Node* scale : squamaParent->children())
    squamaMeshRenderers_.push_back(scale->Get<MeshRenderer>());
}

void Cleaner::TakeTouchedScales() {
  const Bounds blade = bladeMeshRenderer_->bounds();
  const float bladeY = bladeMeshRenderer_->node()->position().y;
  const size_t taken = std::erase_if(squamaMeshRenderers_, [&](MeshRenderer* scale) {
    // Scales are hidden while the chosen egg is still on its way.
    if (!scale->IsActiveAndEnabled() || !scale->bounds().Intersects(blade)) return false;
    AddPrepareToDismiss(scale, bladeY);
    return true;
  });
  // A side can end only in a frame that took something. If `squamaCountToExit` is 3, taking two of
  // five scales ends it.
  if (taken == 0 || std::ssize(squamaMeshRenderers_) > squamaCountToExit) return;
  isOver_ = true;
  // Touched scales already count as taken, so the half-lifted ones break off now; otherwise a
  // rising blade could return them to a finished side.
  DismissLifted();
  StartSequence(isSecondSide_ ? ToNextPhase() : ChangeSide());
}

void Cleaner::AddPrepareToDismiss(MeshRenderer* scale, float bladeY) {
  squamaToDismiss_.push_back(
      {scale, scale->node()->localRotation(), bladeY, scale->bounds().Size().y});
}

bool Cleaner::TickDismiss() {
  constexpr float kLift = 100;  // Degrees for each unit that the blade descends.
  const float bladeY = bladeMeshRenderer_->node()->position().y;
  bool brokeOff = false;
  std::erase_if(squamaToDismiss_, [&](const Squama& squama) {
    // For a scale 0.4 high met at height 1, a blade at 0.9 has descended 0.1 and lifts it by 10
    // degrees; it breaks off once the descent exceeds 0.2. Back at 1 or higher the descent is 0,
    // so the scale lies flat again and returns to the live list.
    const float descent = std::max(squama.startBladePositionY - bladeY, 0.f);
    const Quat lift = AngleAxis((isSecondSide_ ? kLift : -kLift) * descent, kUp);
    squama.meshRenderer->node()->SetLocalRotation(lift * squama.startRot);
    const bool isSpared = descent == 0, breaks = descent > squama.distance / 2;
    if (isSpared) squamaMeshRenderers_.push_back(squama.meshRenderer);
    if (breaks) Dismiss(squama.meshRenderer);
    brokeOff |= breaks;
    return isSpared || breaks;
  });
  return brokeOff;
}

void Cleaner::Dismiss(const MeshRenderer* scale) {
  constexpr int kChips = 5;
  constexpr Vec3 kFlightPast{0, 0, -0.5f}, kFlightEnd{0, -5, -2};
  constexpr float kLifeSeconds = 4;
  const Vec3 place = scale->node()->position();
  Sound::Instance().ScaleBits();
  const Ref<ParticleSystem> chips = cutFxBySetType_ ? cutFxBySetType_ : cutFX;
  chips->node()->SetPosition(place);
  chips->Emit(kChips);
  // At the default speed the flight takes about 0.9 seconds, so it is over well before the node is
  // destroyed.
  bezierWay->FollowWay(scale->node(), place, place + kFlightPast, place + kFlightEnd,
                       squamaFlyingSpeed);
  Destroy(scale->node(), kLifeSeconds);
}

void Cleaner::DismissLifted() {
  // The list is emptied before the loop, so the next `TickDismiss` cannot dismiss the same scales
  // again.
  for (const Squama& squama : std::exchange(squamaToDismiss_, {})) Dismiss(squama.meshRenderer);
}

void Cleaner::DismissLive() {
  for (const MeshRenderer* scale : std::exchange(squamaMeshRenderers_, {})) Dismiss(scale);
}

Sequence Cleaner::ChangeSide() {
  isSecondSide_ = true;
  DismissLive();
  co_await RealSeconds(0.5f);
  Sound::Instance().Flip();
  co_await tween::Rotate(eggSpot, 180.f * kUp, kTurnSeconds, Turn::AboutOuterAxes);
  // Listed only after the turn, and `isOver_` is cleared last, so the blade takes nothing while
  // the shell is swinging round.
  ListScales(fish_->SecondSideScalesParent());
  isOver_ = false;
}

Sequence Cleaner::ToNextPhase() {
  constexpr float kRise = 3, kRiseSeconds = 0.4f;
  co_await RealSeconds(0.3f);
  // Stops `Update`, whose `MoveKnife` would otherwise pull the knife back against the tween that
  // raises it.
  isLaunch_ = false;
  tween::Rotate(eggSpot, kNoRotation, kTurnSeconds);
  tween::MoveY(knife_, knife_->position().y + kRise, kRiseSeconds);
  // From the foot of the shell it would not rise out of the picture.
  tween::Scale(knife_, 0, kRiseSeconds).Ease(Ease::InCubic);
  DismissLive();
  co_await RealSeconds(0.7f);
  completeAction_();
}

}  // namespace eggshelf
