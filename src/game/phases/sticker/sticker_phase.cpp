/*
 * Runs the sticker step from taking the toy to the closing effects. A spare sticker always waits
 * at zero scale while the tray can still be used: a pick gives it a picture, each hold moves it
 * over the toy, and a release fixes it and creates the next. `activeUIStickerImage_` is set only
 * during a drag, and the hold and release handlers rely on that. `Complete` shuts the input off
 * before the interstitial, and `OnComplete` is raised only after the celebration that follows it.
 */
#include "game/phases/sticker/sticker_phase.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/ads/interstitial_creator.h"
#include "game/camera/eye.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/save/game_stash.h"
#include "game/screens/phases/phase_screen.h"
#include "game/screens/stickers/sticker_container_widget.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/saved_stickers.h"
#include "game/stickers/sticker.h"
#include "game/stickers/sticker_model.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "game/toy/link_model.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr float kCameraSeconds = 0.5f;
constexpr float kRayLength = 50;
constexpr float kPictureFadeSeconds = 0.1f;
// A new sticker is created here and stays at zero scale until its picture is dragged over the toy.
constexpr Vec3 kOutOfSight{0, -5, 0};
constexpr float kFirstShakeDelay = 2;
constexpr float kShakeDelay = 4;
constexpr float kShakeInterval = 4.5f;
constexpr float kSecondsToEffects = 0.8f;
constexpr float kSecondsOfEffects = 1.7f;
constexpr int kChunkNumber = 5;

}  // namespace

void StickerPhase::Enabled() {
  UIStickerImage::OnUIStickerPick.Subscribe(this, &StickerPhase::OnPick);
}

void StickerPhase::Disabled() { UIStickerImage::OnUIStickerPick.Unsubscribe(this); }

void StickerPhase::Initialize(const LevelPhase&) {
  GameStash::Get().stickersUsed = 0;
  hint.Setup<StickerTutorialScreen>(this, &saved::Tutorial::stickModelShowed,
                                    [this] { return isCompleted_ || activeUIStickerImage_; });
  phaseScreen_ = UIScreens::Instance().GetElement<StickerPhaseScreen>();
  phaseScreen_->OnNextButtonClick.Subscribe(this, [this] {
    Sound::Instance().LinkPhaseComplete();
    Complete();
  });
  tray_ = UIScreens::Instance().GetElement<StickerContainerWidget>();
  tray_->OnTrayPointerDown.Subscribe(this, &StickerPhase::StopShakeScroll);
  tray_->OnTrayPointerHold.Subscribe(this, &StickerPhase::OnHold);
  tray_->OnTrayPointerUp.Subscribe(this, &StickerPhase::OnRelease);
  TakeToy();
}

// Leaves `linkModel_` and `stickerModel_` set for the other methods, and stashes the sticker
// model. The projections are hidden only on a toy from the phase's own children.
void StickerPhase::TakeToy() {
  GameStash& stash = GameStash::Get();
  linkModel_ = stash.linkModel;
  if (linkModel_) {
    linkModel_->SetEnabled(false);
  } else {
    linkModel_ = node()->GetInChildren<LinkModel>(Inactive::Include);
    linkModel_->node()->SetActive(true);
    for (const LinkPair& pair : linkModel_->CorrectPairs()) pair.HideProjection();
  }
  for (const Ref<LinkModelPart>& part : linkModel_->UseableParts()) {
    // Stickers are fixed to the body, so from now on no part may swing on its joint.
    part->node()->SetParent(linkModel_->AnimatorBody());
    part->node()->layer = Layer::Default;
  }
  stash.stickerModel = stickerModel_ = linkModel_->node()->Get<StickerModel>();
  stickerModel_->Initialize();
}

void StickerPhase::Play() {
  Eye::Instance().DoCamera(phaseView, kCameraSeconds, Ease::Linear).OnComplete(this, [this] {
    // The camera move ends half a second later, when the phase may already be switched off.
    if (!IsActiveAndEnabled()) return;
    ShakeScroll(hint.WasShown() ? kShakeDelay : kFirstShakeDelay);
    if (!activeUIStickerImage_) hint.SelectTutorialOnStart();
  });
  UIScreens::Instance().GoToScreen(TypeScreen::STICKER_PHASE_SCREEN);
  FillTray();
  CreateSticker();
  QuorKit::trackChunkStarted("Sticker", kChunkNumber);
  Log("sticker chunk start");
  const std::string toyName = LevelToyName(*stickerModel_);
  isDuplicate_ = GameStash::Get().IsDuplicate(toyName);
  DropLeftoverStickers(toyName, LevelShelfId());
}

// A tray that does not scroll gets only the toy's own stickers. A scrolling one gets the toy's set
// first, then the stashed sets, one per name: own set A with stashed B, A, B gives A, B.
void StickerPhase::FillTray() {
  if (!StickerContainerWidget::Scrolls()) {
    return tray_->InitializeUIStickers(stickerModel_->stickerSetData->stickerInfos);
  }
  std::vector packs{stickerModel_->stickerSetData};
  for (const auto& pack : GameStash::Get().stickerSetDatas) {
    if (std::ranges::count(packs, pack->name, &StickerSetData::name) == 0) packs.push_back(pack);
  }
  tray_->InitializeUIStickers(packs);
}

void StickerPhase::CreateSticker() {
  Sound::Instance().StickerPhase();
  activeSticker_ = Instantiate(stickerTemplate, Pose{kOutOfSight}, node())->Get<Sticker>();
  activeSticker_->SetAsZeroScale();
}

void StickerPhase::OnPick(UIStickerImage* picture) {
  if (isCompleted_) return;
  VibrationInitiator::Instance().QuickVibrate();
  Sound::Instance().StickerPick(true);
  hint.HideTutorial();
  std::vector<Ref<Node>> targets;
  for (const auto& part : linkModel_->UseableParts()) targets.push_back(part->renderer()->node());
  activeSticker_->InitializeSticker(stickerId_, picture->stickerInfo(), targets);
  activeUIStickerImage_ = picture;
  stickerModel_->StopAnimation();
}

// Keeps its ray in `ray_`, because the release casts the same one again.
void StickerPhase::OnHold() {
  if (!activeUIStickerImage_) return;
  ray_ = Camera::Main()->ScreenPointToRay(activeUIStickerImage_->ScreenPosition());
  const auto hit = physics::Raycast(ray_, kRayLength, kRaycastLayers, Triggers::Ignore);
  const bool isOnToy = hit && hit->node()->Get<LinkModelPart>();
  if (isOnToy) {
    // At 0 the sticker would follow the surface, at 1 it would face the player. With 0.6, a normal
    // of (0, 1, 0) and a player towards (0, 0, -1) blend to (0, 0.4, -0.6), which is then
    // normalized.
    activeSticker_->UpdateTransform(hit->point,
                                    Normalized(Lerp(hit->normal, -ray_.direction, facing)));
    activeSticker_->SetAsOneScale();
  } else {
    activeSticker_->SetAsZeroScale();
  }
  // The two flags are opposites while nothing changes, so the fade starts only when they are
  // equal, at a crossing of the toy's edge.
  if (isOnToy != isUiStickerShow_) return;
  isUiStickerShow_ = !isOnToy;
  activeUIStickerImage_->StickColor(isOnToy);
  activeUIStickerImage_->Fade(isOnToy ? 0 : 1, kPictureFadeSeconds);
}

void StickerPhase::OnRelease() {
  // The countdown starts again with each release until the tray has shaken once.
  if (!isShakeScrollShowed_) ShakeScroll(kShakeDelay);
  if (!activeUIStickerImage_) return;
  const auto hit = physics::Raycast(ray_, kRayLength, layerMask, Triggers::Ignore);
  // Beside the toy the flag is set, so a hit on something else sticks nothing.
  if (hit && !isUiStickerShow_) {
    Log("{}", hit->node()->name);
    Stick(hit->point);
  }
  LetGoOfPicture();
  if (tray_->CompletePercent() >= 1) return Complete();
  hint.ShowDelayTutorial();
}

void StickerPhase::Stick(Vec3 point) {
  // After a flick it would still be on its way there.
  activeSticker_->node()->SetPosition(point);
  stickedFx->PlayAt(point);
  VibrationInitiator::Instance().QuickVibrate();
  Sound::Instance().StickerPlaced();
  activeSticker_->IsStickered = activeUIStickerImage_->IsStickered = true;
  activeSticker_->Stick(stickerModel_, isDuplicate_);
  // The exchange empties `activeSticker_`. After the tray's last sticker it stays empty, which is
  // why `LetGoOfPicture` tests it.
  stickerModel_->stickers.push_back(std::exchange(activeSticker_, {}));
  activeUIStickerImage_->SetAsUsed();
  ++stickerId_;
  if (tray_->CompletePercent() >= 1) return;
  // With a threshold of 1, the first sticker raises `stickerId_` from 0 to 1 and brings the
  // button; the flag keeps later ones from showing it again.
  if (stickerId_ >= stickersToOpenButton && !std::exchange(isButtonOpened_, true)) {
    phaseScreen_->ShowButton();
  }
  CreateSticker();
}

// Ends a drag whether or not the sticker stuck. Without a picture it does nothing, so it can be
// called again from `Complete` and `End`.
void StickerPhase::LetGoOfPicture() {
  if (!activeUIStickerImage_) return;
  std::exchange(activeUIStickerImage_, {})->CheckForStickerFade();
  isUiStickerShow_ = false;
  if (activeSticker_) activeSticker_->SetAsZeroScale();
  stickerModel_->UnStopAnimation();
}

void StickerPhase::ShakeScroll(float delay) {
  // Stops the earlier sequence first, so that two never shake the tray together.
  StopShakeScroll();
  if (QuorKit::gameConfig().scrollStickers == 1) shake_ = StartSequence(ShakingScroll(delay));
}

void StickerPhase::StopShakeScroll() { shake_.Stop(); }

Sequence StickerPhase::ShakingScroll(float delay) {
  co_await Seconds(delay);
  isShakeScrollShowed_ = true;
  while (true) {
    tray_->ShakeAnimation();
    co_await Seconds(kShakeInterval);
  }
}

void StickerPhase::Complete() {
  // Set first, so that a pick from here on is ignored.
  isCompleted_ = true;
  LetGoOfPicture();  // A second finger may have pressed the button.
  ReportLockedSticker();
  ClearHandlers();
  StopShakeScroll();
  hint.HideTutorial();
  const auto& config = QuorKit::gameConfig();
  // The callback holds a `Ref` and tests it, since the phase may be gone or inactive by the time
  // it runs. The configured level is passed one lower, so 5 becomes 4.
  InterstitialCreator::ShowInterstitial(
      QuorKitApp::kInterstitialStickerPhaseCompleted, config.interAfterStickerPhase,
      [self = Ref<StickerPhase>(this)] {
        if (self && self->IsActiveAndEnabled()) self->StartSequence(self->Celebrating());
      },
      config.levelInterAfterStickerPhase - 1);
}

// Only the first flip-book tile in the tray counts: if it is still locked, an unclaimed reward is
// reported, and later tiles are not looked at.
void StickerPhase::ReportLockedSticker() const {
  const auto& ownStickers = stickerModel_->stickerSetData->stickerInfos;
  if (QuorKit::gameConfig().rewardStickers != 1) return;
  if (std::ranges::none_of(ownStickers, &StickerInfo::isFlipBook)) return;
  for (const Ref<UISticker>& tile : tray_->ActiveUIStickers()) {
    if (!tile->stickerInfo().isFlipBook) continue;
    if (!tile->IsOpen()) tile->ReportReward(false);
    return;
  }
}

void StickerPhase::ClearHandlers() {
  phaseScreen_->OnNextButtonClick.Unsubscribe(this);
  tray_->OnTrayPointerDown.Unsubscribe(this);
  tray_->OnTrayPointerHold.Unsubscribe(this);
  tray_->OnTrayPointerUp.Unsubscribe(this);
}

// Takes 2.5 seconds in all: 0.8 before the effects and 1.7 for them.
Sequence StickerPhase::Celebrating() {
  UIScreens::Instance().GoToScreen(TypeScreen::AFTER_STICKER_SCREEN);
  stickerModel_->Complete();
  co_await Seconds(kSecondsToEffects);
  for (const Ref<ParticleSystem>& effect : completeFxes) effect->Play();
  co_await Seconds(kSecondsOfEffects);
  OnComplete();
}

void StickerPhase::End() {
  // These two calls matter when the phase ends without `Complete`, perhaps in the middle of a
  // drag.
  LetGoOfPicture();
  ClearHandlers();
  QuorKit::trackChunkCompleted();
  Log("close chunk");
  StickersMeshManager::SaveLastStickers();
  hint.HideTutorial(true);
  node()->SetActive(false);
}

}  // namespace eggshelf
