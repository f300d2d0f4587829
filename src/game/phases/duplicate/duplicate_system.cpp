/*
 * Runs one choice between two copies of a toy, from making the second copy to turning the rejected
 * one into coins. Duplicate fills the state, a card press picks a model, and the button settles
 * the sticker records, puts the kept toy into GameStash and starts the recycling sequence, which
 * finishes by raising OnAfterRecycling. Cancel closes the choice before or after it is confirmed,
 * and isRecycled_ tells it which of the two applies.
 */
#include "game/phases/duplicate/duplicate_system.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/camera_extantion.h"
#include "game/camera/eye.h"
#include "game/coins/curency_spawner.h"
#include "game/collection/model_set.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/duplicate/duplicate_choice_screen.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/controls/choice_panel.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/sticker_model.h"
#include "game/toy/link_model.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr int kCoins = 25;
constexpr float kSecondsToSum = 0.5f;
constexpr float kSecondsToRemoval = 0.5f;
constexpr float kSecondsToEnd = 1;
/// The analytics know the event by this name, replacement character and all.
constexpr const char* kChoiceEvent = "toy_\uFFFDhoose";

// Builds the toy from its template instead of cloning the made one, so the new stickers do not
// come along. The pose, parent and scale are taken from the made toy, which puts the copy exactly
// over it.
StickerModel* MakeBareCopy(const Node* toy) {
  const auto toyTemplate =
      AssetLoadUtility::GetPreloadedAsset(GameStash::Get().currentModelInfo->modelTemplate);
  Node* copy = Instantiate(*toyTemplate, toy->pose(), toy->parent());
  copy->SetLocalScale(toy->localScale());
  LinkModel* linkModel = copy->Get<LinkModel>();
  linkModel->GroupAsCompleted(true);
  linkModel->SetEnabled(false);
  // As on the toy that was given its stickers: they are fixed to the body, so the parts must be.
  for (const Ref<LinkModelPart>& part : linkModel->UseableParts()) {
    part->node()->SetParent(linkModel->AnimatorBody());
  }
  return copy->Get<StickerModel>();
}

}  // namespace

void DuplicateSystem::Setup() {
  duplicateScreen_ = UIScreens::Instance().GetElement<DuplicateChoiceScreen>();
  CurencySpawner::Instance().SetupOffset(selectPanelOffset);
  hint.Setup<TapDuplicateTutorialScreen>(this, &saved::Tutorial::chooseDuplicateShowed,
                                         [this] { return isRecycled_; });
}

void DuplicateSystem::Enabled() {
  duplicateScreen_->OnPanelChoose.Subscribe(this, &DuplicateSystem::OnPanelChooseHandler);
  duplicateScreen_->OnOkButtonClick.Subscribe(this, &DuplicateSystem::OnOkButtonClickHandler);
}

void DuplicateSystem::Disabled() {
  if (!duplicateScreen_) return;
  duplicateScreen_->OnPanelChoose.Unsubscribe(this);
  duplicateScreen_->OnOkButtonClick.Unsubscribe(this);
}

// duplicateStickerModel_ is the toy passed in, the one just made, while originalStickerModel_ is
// the fresh copy that stands for the owned one.
StickerModel* DuplicateSystem::Duplicate(StickerModel* stickerModel) {
  isRecycled_ = false;
  pickedModel_ = nullptr;
  duplicateStickerModel_ = stickerModel;
  originalStickerModel_ = MakeBareCopy(stickerModel->node());
  duplicateStickerModel_->StopAnimation();
  originalStickerModel_->StopAnimation();

  const std::string& name = stickerModel->node()->name;
  const int shelfId = GameStash::Get().set->shelfId;
  savedOriginalStickers_ = SavedStickersOf(name, shelfId);
  savedDuplicateStickers_ = SavedStickersOf(name, shelfId, true);
  if (savedOriginalStickers_.empty()) LogWarning("There is no saved stickers for {} model.", name);
  // Only the copy needs its stickers rebuilt; without records it stays bare, after no more than a
  // warning.
  RecreateStickers(originalStickerModel_->ProjectionBody(), stickerTemplate,
                   savedOriginalStickers_);

  hint.SelectTutorialOnStart();
  return originalStickerModel_;
}

void DuplicateSystem::Cancel() {
  hint.HideTutorial();
  recycling_.Stop();
  // Unchosen, the owned toy stays as it was, as after a kill.
  if (originalStickerModel_ && !isRecycled_) ClearStickers(savedDuplicateStickers_);
  savedOriginalStickers_.clear();
  savedDuplicateStickers_.clear();
  for (StickerModel* copy : {originalStickerModel_, duplicateStickerModel_}) {
    // Spares the toy that GameStash holds: the level's toy before the choice is confirmed, the
    // kept one after it.
    if (copy && copy->node()->Get<LinkModel>() != GameStash::Get().linkModel.get()) {
      Destroy(copy->node());
    }
  }
  pickedModel_ = originalStickerModel_ = duplicateStickerModel_ = nullptr;
}

void DuplicateSystem::OnPanelChooseHandler(ChoicePanel* panel) {
  if (!originalStickerModel_ || isRecycled_) return;
  hint.HideTutorial();
  // Duplicate stops both animations, so only the picked toy moves; an earlier pick has to be
  // stopped again.
  if (pickedModel_) pickedModel_->StopAnimation();
  pickedModel_ = panel->ID() == kNewToyPanel ? duplicateStickerModel_ : originalStickerModel_;
  pickedModel_->UnStopAnimation();
  duplicateScreen_->UpdateSelectPanel(GetScreenPositionOf(pickedModel_->node(), selectPanelOffset),
                                      false);
}

void DuplicateSystem::OnOkButtonClickHandler() {
  // The order of the operands matters. Without a pick the exchange is not reached, so a press then
  // does not mark the choice as confirmed. After a pick, the first press sets the flag and goes
  // on, and a second one returns here, so the toy is paid for once.
  if (!pickedModel_ || std::exchange(isRecycled_, true)) return;
  hint.HideTutorial(true);
  const bool keepsNew = pickedModel_ == duplicateStickerModel_;
  KeepStickersOf(keepsNew);
  const char* kept = keepsNew ? "new" : "old";
  QuorKit::trackEvent(kChoiceEvent, kept);
  Log("tracked event {}", kept);

  // From here on the kept toy is the level's toy: Cancel and the closing of DuplicatePhase find it
  // through the stash.
  GameStash::Get().stickerModel = pickedModel_;
  GameStash::Get().linkModel = pickedModel_->node()->Get<LinkModel>();
  recycling_ =
      StartSequence(RecyclingModel(keepsNew ? originalStickerModel_ : duplicateStickerModel_));
}

// If the owned toy stays, only the new toy's records are dropped. If the new one stays, the owned
// toy's records go first, and the new toy's then lose their duplicate flag, so that they count as
// those of the owned toy from now on.
void DuplicateSystem::KeepStickersOf(bool newToy) {
  if (!newToy) return ClearStickers(savedDuplicateStickers_);
  ClearStickers(savedOriginalStickers_);
  StoredValue<SavedStickers>& stickers = PlayerData::Instance().savedStickers;
  for (saved::SavedSticker& record : stickers.Value) {
    if (std::ranges::count(savedDuplicateStickers_, record) > 0) record.isDuplicate = false;
  }
  stickers.Save();
}

void DuplicateSystem::ClearStickers(const SavedStickers& stickersToClear) {
  DropSavedStickers([&](const saved::SavedSticker& record) {
    return std::ranges::count(stickersToClear, record) > 0;
  });
}

Sequence DuplicateSystem::RecyclingModel(Ref<StickerModel> modelToRecycle) {
  // Takes no more presses until the screen's next Show turns both on again.
  duplicateScreen_->group->interactable = duplicateScreen_->group->blocksRaycasts = false;
  // Read before Recycle sends the payment, so the event carries the balance without this reward.
  const int balance = PlayerData::Instance().money.Value;
  QuorKit::trackEvent("soft_income", recycleMoney, balance, "recycled_model");
  Log("soft_income: {}/{}/recycled_model", recycleMoney, balance);
  const Ref<Node> toy = modelToRecycle->node();
  Recycle(toy->Get<LinkModel>(), true);
  // Counted from the start, the sum appears at 0.5 s, the toy is destroyed at 1 s and the event is
  // raised at 2 s. The default dissolve of 0.4 s fits in; a dissolveDuration above 1 would be cut
  // off.
  co_await Seconds(kSecondsToSum);
  duplicateScreen_->ShowRecycleInfo(GetScreenPositionOf(toy, recyclePanelOffset), recycleMoney);
  co_await Seconds(kSecondsToRemoval);
  Destroy(toy);
  co_await Seconds(kSecondsToEnd);
  OnAfterRecycling();
}

void DuplicateSystem::Recycle(LinkModel* linkModel, bool spawanMoney) {
  Node* toy = linkModel->node();
  if (spawanMoney) PayFor(toy);
  Instantiate(recycleFx, Pose{toy->position() + selectPanelOffset, toy->rotation()});
  // Its stickers do not dissolve, and would be left hanging in the air.
  for (Renderer* renderer : toy->GetAllInChildren<Renderer>()) {
    const auto draws = [&](const LinkModelPart* part) { return part->renderer() == renderer; };
    if (std::ranges::none_of(linkModel->UseableParts(), draws)) renderer->SetEnabled(false);
  }
  for (const Ref<LinkModelPart>& part : linkModel->UseableParts()) {
    for (const MaterialPtr& material : part->renderer()->materials()) {
      material->SetShader(dissolveShader);
      material->SetColor("_EdgeColour1", edgeColour1);
      material->SetColor("_EdgeColour2", edgeColour2);
      material->SetFloat("_Edges", edge);
      material->SetFloat("_Level", 0);
      if (noiseTex) material->SetTexture("_NoiseTex", noiseTex);
    }
  }
  linkModel->DisableShadows();
  linkModel->Dissolve(dissolveDuration);
}

// The last argument is the total to reach, not the gain: with 250 saved and the default reward of
// 100 it is 350. kCoins does not enter into that sum.
void DuplicateSystem::PayFor(const Node* toy) const {
  CurencySpawner::Instance().SpawnCoinsToStash(CurrencyType::Recycle, toy, kCoins,
                                               PlayerData::Instance().money.Value + recycleMoney);
}

// The offset is in world units and is added before the projection, so its length on the canvas
// depends on the camera.
Vec3 DuplicateSystem::GetScreenPositionOf(const Node* modelTransform, Vec3 offset) {
  return CameraExtantion::WorldPositionToScreenSpaceCameraPosition(
      *Eye::Instance().MainCamera(), *UIScreens::Instance().canvas,
      modelTransform->position() + offset);
}

}  // namespace eggshelf
