/*
 * Keeps at most one item and draws it in by steps, since each call of Choose covers only part of
 * the way. Loose items that enter the trigger are punched out again, while held ones may pass.
 * Update turns a change between empty and occupied into the effect's speed and the select events.
 * When the phase completes, the egg's details go into the stash for the steps that follow.
 */
#include "game/phases/choice/choice_point.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/collection/model_set_system.h"
#include "game/phases/choice/choice_phase.h"
#include "game/phases/choice/egg.h"
#include "game/save/game_stash.h"

namespace eggshelf {
namespace {

constexpr float kReplacedPunch = 65;
constexpr float kIntruderPunch = 30;
constexpr float kBigFxSpeed = 1;
constexpr float kSmallFxSpeed = 0.3f;
constexpr float kSecondsToTitleDrop = 0.7f;

}  // namespace

void ChoicePoint::Created() {
  Collider* trigger = node()->Get<Collider>();
  trigger->OnTriggerEnter.Subscribe(this, &ChoicePoint::OnEnter);
  trigger->OnTriggerStay.Subscribe(this, &ChoicePoint::OnStay);
  // Before the level's driver subscribes, so the next phase finds the stash written.
  node()->GetInParent<ChoicePhase>()->OnComplete.Subscribe(this, &ChoicePoint::OnPhaseComplete);
}

bool ChoicePoint::CheckForChoose(Vec3 position, float distanceExp) const {
  // The extra distance widens the circle: a radius of 1 with 0.5 accepts anything nearer than 1.5.
  return glm::distance(checkCenter->position(), position) < chooseRadius + distanceExp;
}

void ChoicePoint::MagniteChooseable(IChooseable* item) {
  // The old item is released before its reference is overwritten. The same item may come again on
  // the next step and must not be punched.
  if (choosedItem_ && ChoosedItem() != item) choosedItem_->UnChoose(true, kReplacedPunch);
  choosedItem_ = item;
  item->Choose(chooseCenter);
}

void ChoicePoint::CheckForFreeSpot(IChooseable* item) {
  // A call for some other item leaves the one sitting here alone.
  if (ChoosedItem() != item) return;
  item->UnChoose(false, 0);
  choosedItem_ = nullptr;
}

void ChoicePoint::OnEnter(Collider* visitor) {
  IChooseable* item = visitor->node()->Get<IChooseable>();
  if (item && !item->IsChoosed() && !item->IsInGrip()) item->UnChoose(true, kIntruderPunch);
}

void ChoicePoint::OnStay(Collider* visitor) {
  IChooseable* item = visitor->node()->Get<IChooseable>();
  if (item && item->IsChoosed()) item->Choose(chooseCenter);
}

void ChoicePoint::Update() {
  // The flag is the state last shown, so each change is announced once. Replacing one egg with
  // another between two updates announces nothing.
  if (isFxBig_ == (ChoosedItem() != nullptr)) return;
  isFxBig_ = !isFxBig_;
  fx->startSpeed = isFxBig_ ? kBigFxSpeed : kSmallFxSpeed;
  (isFxBig_ ? OnSelectEgg : OnDeSelectEgg)();
}

void ChoicePoint::OnPhaseComplete() {
  Egg* egg = dynamic_cast<Egg*>(ChoosedItem());
  if (!egg) return;
  GameStash& stash = GameStash::Get();
  stash.eggFromChoice = egg->node();
  stash.egg = egg;
  stash.eggModelInfo = egg->modelInfo;
  // Only prize eggs carry model info, so its presence tells the two kinds apart.
  stash.isFortuneWheelEgg = egg->modelInfo != nullptr;
  stash.set = ModelSetSystem::Instance().GetModelSetByType(egg->setType, egg->shelfId);
  // From here on the egg ignores Choose, so OnStay can no longer enlarge it while it shrinks.
  egg->FinishScaleDownBody();
  egg->HideTitlePoint(kSecondsToTitleDrop);
}

void ChoicePoint::DrawGuides(Guides& guides) const {
  guides.Sphere(checkCenter->position(), chooseRadius, Guides::kYellow);
}

}  // namespace eggshelf
