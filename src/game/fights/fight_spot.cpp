/*
 * Sets a toy up on its stand, plays its attacks and takes the damage of others. The two public
 * InitializeFighter overloads store the strength in starData_ before calling the private one,
 * which reads the hit points from it. Hit starts Hitting on the attacker, which partway through
 * calls TakeDamage on the target and so may knock it out. The stand is kinematic while the fighter
 * lives and is left to physics from KnockOut until ResetStandRigidbody.
 */
#include "game/fights/fight_spot.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "game/authoring/help_functions.h"
#include "game/collection/model_set.h"
#include "game/fights/fighter_display_info.h"
#include "game/loading/asset_load_utility.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

constexpr float kGrabHeight = 0.2f;
constexpr float kGrabSeconds = 0.3f;
constexpr Vec3 kHitFxOffset = 0.5f * kUp;

// A knock-out.
constexpr float kToyForce = 550;
constexpr float kStandForce = 700;
constexpr float kBlastRadius = 50;
constexpr float kStandSpin = 8;
constexpr Vec3 kExtraGravity = 24.5f * kDown;

}  // namespace

void FightSpot::InitializeFighter(std::shared_ptr<ModelInfo> info,
                                  const std::vector<SpritePtr>& starSprites,
                                  const PlayerStarsData& stars) {
  starData_ = stars.starDatas.at(info->fightStar);
  InitializeFighter(info, starSprites.at(info->fightStar), 1);
}

void FightSpot::InitializeFighter(std::shared_ptr<ModelInfo> info,
                                  const std::vector<SpritePtr>& starSprites,
                                  const FighterData& data) {
  starData_ = data.starData;
  InitializeFighter(info, starSprites.at(data.starLevel), data.isBoss ? data.scaleMultiplier : 1);
}

void FightSpot::InitializeFighter(std::shared_ptr<ModelInfo> info, SpritePtr starSprite,
                                  float size) {
  // A knock-out leaves the stand detached and tumbling, so it is brought to rest at its home
  // before anything is placed on it.
  ResetStandRigidbody();
  stand->SetActive(true);
  isDead_ = checkForFutureHp_ = false;
  currentHP_ = starData_.hp;

  GenerateModel(std::move(info));
  model_->GroupAsCompleted(true);
  model_->ResetScaleableTransform();
  Node* toy = HelpFunctions::ResetLocalTransform(model_->node());
  if (model_->InverseRotateInFightSpot()) toy->Rotate(180.f * kUp);
  // A boss of size 2 gets a toy scale of 1.2 * 2 = 2.4 by default, while the touch area takes the
  // plain 2.
  toy->SetLocalScale(scaleUpMultip * size);
  touchArea->SetLocalScale(size);

  fighterDisplayInfo->Show();
  fighterDisplayInfo->InitializeInfo(std::move(starSprite), currentHP_);
  // Size 1 gives the default place, 2 the highest and 1.5 the middle between them. Unclamped, so a
  // boss of size 3 has its bar higher still.
  fighterDisplayInfo->node()->SetPosition(LerpUnclamped(
      fighterInfoDefaultPos->position(), fighterInfoHighestPos->position(), size - 1));
  OnFighterReady();
}

void FightSpot::GenerateModel(std::shared_ptr<ModelInfo> info) {
  // The same toy is used again unless it has popped into parts. The model and its info are set and
  // cleared together, so a match means that there is a model to ask.
  if (info == activeModelInfo_ && !model_->IsKilled()) return;
  DestroyModel();
  const auto source = AssetLoadUtility::GetPreloadedAsset(info->modelTemplate);
  model_ = Instantiate(*source, modelSpot)->Get<LinkModel>();
  activeModelInfo_ = std::move(info);
}

void FightSpot::DestroyModel() {
  if (model_) Destroy(model_->node());
  model_ = nullptr;
  activeModelInfo_ = nullptr;
}

// Counting as dead keeps the spot from attacking or being chosen as a target, and the inactive
// stand keeps PhysicsStep away from it.
void FightSpot::SetAsFree() {
  currentHP_ = 0;
  isDead_ = true;
  stand->SetActive(false);
  DestroyModel();
  fighterDisplayInfo->Hide();
}

void FightSpot::ResetStandRigidbody() {
  standRb->isKinematic = true;
  standRb->velocity = standRb->angularVelocity = kZero;
  HelpFunctions::ResetLocalQP(standRb->node(), standCenter);
}

void FightSpot::UpdateStandMaterials(std::vector<MaterialPtr> materials) {
  standMeshRenderer->sharedMaterials = std::move(materials);
}

void FightSpot::Hit(FightSpot* target) { hitting_ = StartSequence(Hitting(target)); }

Sequence FightSpot::Hitting(Ref<FightSpot> target) {
  moveTrailFx->Play();
  OnDash();
  // Home is wherever the fighter stands now, so a new attack must not begin before the last one
  // has brought it back.
  const Vec3 home = node()->position();
  const Vec3 hitDir = Normalized(home - target->node()->position());
  // Stops two stand radii short of the target's centre: with the target at x = 0, the attacker at
  // x = 4 and a radius of 0.5, it halts at x = 1.
  const Vec3 alongside = target->node()->position() + hitDir * (2 * standRadius);
  co_await tween::Move(node(), alongside, moveToTargetDuration).Ease(toTargetCurve);

  if (delayToHit > 0) co_await Seconds(delayToHit);
  HitAnimation();
  co_await Seconds(delayToTakeDamage);
  // By default this comes 0.3 + 0.2 + 0.05 = 0.55 seconds after Hit. The target may have died by
  // then, in which case the damage is ignored and the attacker still goes home.
  target->TakeDamage(Damage(), hitDir);
  co_await Seconds(delayToMoveBack);

  co_await tween::Move(node(), home, moveFromTargetDuration).Ease(fromTargetCurve);
  moveTrailFx->Stop();
}

void FightSpot::TakeDamage(float damage, Vec3 hitDir) {
  if (isDead_) return;
  // Clamped at 0, so the exact comparison below is reliable: 10 points less 15 leave 0, not -5.
  currentHP_ = std::max(currentHP_ - damage, 0.f);
  if (currentHP_ == 0) KnockOut(hitDir);
  hitFx->PlayAt(node()->position() + kHitFxOffset, hitDir);
  TakeDamageAnimation();
  fighterDisplayInfo->UpdateHP(currentHP_);
  OnDamage();
}

void FightSpot::KnockOut(Vec3 hitDir) {
  isDead_ = true;
  model_->Kill(kToyForce, kBlastRadius, 0.5f * hitDir + 0.1f * kDown);
  // Detached, so that the tumbling stand does not follow the spot if that is still moving in an
  // attack of its own.
  standRb->node()->SetParent(nullptr);
  standRb->isKinematic = false;
  // The centre lies below the spot and towards the attacker, so the blast throws the stand up and
  // away from the blow.
  standRb->AddExplosionForce(kStandForce, node()->position() + 0.5f * hitDir + kDown, kBlastRadius);
  // Tips the top of the stand away from the attacker: for hitDir along +x the torque is 8 about
  // +z, which turns up towards -x.
  standRb->AddTorque(-kStandSpin * glm::cross(kUp, hitDir), ForceMode::Impulse);
  fighterDisplayInfo->Hide();
  OnKnockOut();
}

// Makes a knocked-out stand fall faster. Free spots are dead too, but their stand is inactive.
void FightSpot::PhysicsStep() {
  if (isDead_ && stand->IsActiveSelf()) standRb->AddForce(kExtraGravity, ForceMode::Acceleration);
}

void FightSpot::HitAnimation() { standAnimator->SetTrigger("hit"); }

void FightSpot::TakeDamageAnimation() { standAnimator->SetTrigger("takeDamage"); }

void FightSpot::Grab() {
  Highlight(grabFxColor);
  tween::LocalMoveY(stand, kGrabHeight, kGrabSeconds);
  OnGrab();
}

void FightSpot::UnGrab() {
  StopHighlight();
  tween::LocalMoveY(stand, 0, kGrabSeconds);
}

void FightSpot::Highlight(Color color) {
  // Started over, so that no particle keeps the colour before.
  StopHighlight();
  for (ParticleSystem* part : fx->GetAllInChildren<ParticleSystem>()) part->startColor = color;
  fx->SetActive(true);
}

// Acts once until the flag is cleared, so it may be called repeatedly while the finger rests on
// the same target.
void FightSpot::CheckForFutureHP(float damage) {
  if (std::exchange(checkForFutureHp_, true)) return;
  fighterDisplayInfo->CheckForFutureHP(currentHP_ - damage);
}

void FightSpot::UnchekFutureHP() {
  // Does nothing after SetAsUnchecked, which drops the flag without touching the bar.
  if (std::exchange(checkForFutureHp_, false)) fighterDisplayInfo->UncheckFutureHP(false);
}

}  // namespace eggshelf
