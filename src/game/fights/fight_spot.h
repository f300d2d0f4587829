#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "game/fights/fight_data.h"

namespace eggshelf {

class Animator;
class FighterDisplayInfo;
class LinkModel;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
struct ModelInfo;

/// One fighter: a toy on a stand that dashes at another, bumps it and slides home. Out of hit
/// points, the toy pops into its parts and the stand tumbles away. A free spot counts as dead.
class FightSpot : public Component {
 public:
  /// For the sounds and looks.
  Event<> OnFighterReady, OnGrab, OnDash, OnDamage, OnKnockOut;

  Ref<Node> stand;
  Ref<Node> standCenter;  ///< The stand's home.
  Ref<MeshRenderer> standMeshRenderer;
  Ref<RigidBody> standRb;
  Ref<Animator> standAnimator;  ///< Takes the triggers "hit" and "takeDamage".
  Ref<Node> modelSpot;
  /// What the finger's ray meets in place of the toy; it grows with a boss.
  Ref<Node> touchArea;
  float scaleUpMultip = 1.2f;
  float standRadius = 0.5f;

  Ref<FighterDisplayInfo> fighterDisplayInfo;
  /// Where the bar is for a toy of the usual size, and for a boss twice as large.
  Ref<Node> fighterInfoDefaultPos, fighterInfoHighestPos;

  // An attack, in seconds.
  float moveToTargetDuration = 0.3f;
  Curve toTargetCurve = Curve::Linear();
  float delayToHit = 0.2f;
  float delayToTakeDamage = 0.05f;
  float delayToMoveBack = 0.1f;
  float moveFromTargetDuration = 0.3f;
  Curve fromTargetCurve = Curve::Linear();
  Ref<ParticleSystem> moveTrailFx;
  Ref<ParticleSystem> hitFx;  ///< Shared by all fighters.

  Ref<Node> fx;  ///< The highlight.
  Color grabFxColor = kWhite;
  Color selectableColor = kWhite;
  Color hittableColor = kWhite;

  bool CanHit = false;  ///< It may still attack in this turn.

  LinkModel* Model() const { return model_; }
  bool IsDead() const { return isDead_; }
  float CurrentHP() const { return currentHP_; }
  float Damage() const { return starData_.damage; }
  /// From `Hit` until it is home again.
  bool IsAttacking() const { return hitting_.IsRunning(); }

  // The toy's template must have been loaded.
  void InitializeFighter(std::shared_ptr<ModelInfo> info, const std::vector<SpritePtr>& starSprites,
                         const PlayerStarsData& stars);
  void InitializeFighter(std::shared_ptr<ModelInfo> info, const std::vector<SpritePtr>& starSprites,
                         const FighterData& data);
  void SetAsFree();
  void ResetStandRigidbody();
  void UpdateStandMaterials(std::vector<MaterialPtr> materials);

  /// Returns at once; the damage lands later.
  void Hit(FightSpot* target);
  /// `hitDir` points to the attacker. Does nothing to a dead fighter.
  void TakeDamage(float damage, Vec3 hitDir);
  void HitAnimation();
  void TakeDamageAnimation();

  // While the player aims.
  void Grab();
  void UnGrab();
  void HighlightAsUseable() { Highlight(selectableColor); }
  void HighlightAsTarget() { Highlight(hittableColor); }
  void StopHighlight() { fx->SetActive(false); }
  /// Shows on the bar what such a hit would take.
  void CheckForFutureHP(float damage);
  void UnchekFutureHP();
  /// The hit is on its way, so the bar keeps showing it.
  void SetAsUnchecked() { checkForFutureHp_ = false; }

 private:
  void PhysicsStep() override;

  void InitializeFighter(std::shared_ptr<ModelInfo> info, SpritePtr starSprite, float size);
  void GenerateModel(std::shared_ptr<ModelInfo> info);
  void DestroyModel();
  void Highlight(Color color);
  Sequence Hitting(Ref<FightSpot> target);
  void KnockOut(Vec3 hitDir);

  Ref<LinkModel> model_;
  std::shared_ptr<ModelInfo> activeModelInfo_;
  StarData starData_;
  bool isDead_ = true;
  float currentHP_ = 0;
  bool checkForFutureHp_ = false;
  SequenceHandle hitting_;
};

using FightSpotList = std::vector<Ref<FightSpot>>;

}  // namespace eggshelf
