/*
 * Stages the duplicate choice as two sequences. The first moves the made toy aside, brings in its
 * twin and ends; the second starts when DuplicateSystem raises OnAfterRecycling, and reports the
 * phase complete. They slide by the same shift with opposite signs, so whichever toy is kept lands
 * on the position where the made one began.
 */
#include "game/phases/duplicate/duplicate_phase.h"

#include "engine/render/particle_system.h"
#include "game/camera/eye.h"
#include "game/feedback/sound.h"
#include "game/phases/duplicate/duplicate_system.h"
#include "game/save/game_stash.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/sticker_model.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kGrowSeconds = 0.35f;

void Slide(Node* node, Vec3 by) {
  tween::Move(node, node->position() + by, kMoveSeconds).Ease(Ease::InOutSine);
}

void Grow(Node* node) {
  // The target is read before the scale is zeroed, so the node grows back to its own size; in the
  // other order the target would be zero.
  tween::Scale(node, node->localScale(), kGrowSeconds).Ease(Ease::OutBack);
  node->SetLocalScale(0);
}

}  // namespace

void DuplicatePhase::Play() {
  const GameStash& stash = GameStash::Get();
  if (!stash.linkModel || !stash.IsDuplicate(stash.linkModel->node()->name)) return OnComplete();
  madeToy_ = stash.linkModel->node();
  home_ = madeToy_->position();
  StartSequence(Opening());
}

Sequence DuplicatePhase::Opening() {
  UIScreens::Instance().GoToScreen(TypeScreen::NONE);
  Eye::Instance().DoCamera(phaseView, kMoveSeconds, Ease::InOutSine);
  made.spot->SetActive(true);
  Slide(made.spot, made.shift);
  Slide(madeToy_, made.shift);
  co_await Seconds(kMoveSeconds);

  DuplicateSystem& choice = DuplicateSystem::Instance();
  choice.OnAfterRecycling.Subscribe(this, [this] { StartSequence(Closing()); });
  UIScreens::Instance().GoToScreen(TypeScreen::DUPLICATE_SCREEN);
  Node* twin = choice.Duplicate(madeToy_->Get<StickerModel>())->node();
  // Counted from home_, since the made toy has already moved: with home_ at x = 0 and an owned
  // shift of 1, the twin stands at 1 and Closing slides it back to 0.
  twin->SetPosition(home_ + owned.shift);
  owned.spot->Translate(owned.shift, Space::World);
  owned.spot->SetActive(true);
  Grow(twin);
  Grow(owned.spot);
  appearFx->Play();
  Sound::Instance().CapsulePop();
}

Sequence DuplicatePhase::Closing() {
  UIScreens::Instance().GoToScreen(TypeScreen::NONE);
  Eye::Instance().DoCamera(endView, kMoveSeconds, Ease::InOutSine);
  // An empty madeToy_ means that the made toy was the one recycled.
  const Side& kept = madeToy_ ? made : owned;
  const Side& vacant = madeToy_ ? owned : made;
  Slide(kept.spot, -kept.shift);
  Slide(GameStash::Get().linkModel->node(), -kept.shift);
  tween::Scale(vacant.spot, 0, kGrowSeconds);
  co_await Seconds(kMoveSeconds);
  co_await NextFrame();
  OnComplete();
}

void DuplicatePhase::End() {
  DuplicateSystem& choice = DuplicateSystem::Instance();
  choice.OnAfterRecycling.Unsubscribe(this);
  choice.Cancel();
  node()->SetActive(false);
}

void DuplicatePhase::Clear() {
  // End switches the node off, so a phase that has already ended is not ended again here.
  if (IsActiveAndEnabled()) End();
  ILevelPhase::Clear();
}

}  // namespace eggshelf
