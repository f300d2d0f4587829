/*
 * Runs the linking step from the camera move to the celebration. Play() settles which toy is used,
 * sends its loose parts to the container's spots, moves the toy itself into place and hands it to
 * the part linker. From then on the linker's grip events drive sound, vibration and hints, while
 * the toy's own completion event starts the closing sequence. The chosen toy is also kept in the
 * stash, where LoadStickers() looks for it.
 */
#include "game/phases/link/link_phase.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/camera/eye.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/link/model_parts_container.h"
#include "game/phases/link/part_linker.h"
#include "game/save/game_stash.h"
#include "game/screens/tutorials/tutorial_overlays.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/sticker_model.h"
#include "game/toy/level_toy.h"
#include "game/toy/link_model.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr float kCameraSeconds = 1;
constexpr float kSecondsToEffects = 0.8f;
// Counted from the start of the effects, so the phase completes 0.8 + 1.7 = 2.5 seconds after the
// toy does.
constexpr float kSecondsOfEffects = 1.7f;
constexpr int kChunkNumber = 4;

}  // namespace

void LinkPhase::Initialize(const LevelPhase&) {
  hint.Setup<LinkTutorialScreen>(this, &saved::Tutorial::linkModelShowed,
                                 [this] { return isCompleted_; });
  partLinker->OnGrip.Subscribe(this, &LinkPhase::OnGripHandler);
  partLinker->OnUngrip.Subscribe(this, &LinkPhase::OnUngripHandler);
}

void LinkPhase::Play() {
  UIScreens::Instance().GoToScreen(TypeScreen::LINK_PHASE_SCREEN);
  Eye::Instance().DoCamera(phaseView, kCameraSeconds, Ease::InSine).OnComplete(this, [this] {
    // The phase may have been switched off during the camera's one-second move; then neither the
    // hint nor the sticker loading should start.
    if (!IsActiveAndEnabled()) return;
    hint.SelectTutorialOnStart();
    LoadStickers();
  });
  // Must precede everything below that uses linkModel, since it may replace the toy set in the
  // scene or make one where none was set.
  TakeToy();
  Sound::Instance().LinkPhaseStart();
  // The parts leave the toy before it moves, so that they set out from where they were spilt.
  partsContainer->InitializeParts(linkModel->UseableParts(), false);
  linkModel->node()->SetPosition(modelSpot->position());
  OnToyPlaced(linkModel);
  // PartLinker ignores the pointer until it is given a toy, so the first grip can't come before
  // the parts have been sent out.
  partLinker->Initialize(linkModel);
  linkModel->OnComplete.Subscribe(this, &LinkPhase::OnModelCompleteHandler);
  QuorKit::trackChunkStarted("Link", kChunkNumber);
  Log("link chunk start");
}

// A stashed toy wins over one set in the scene, and a new one is made only when both are absent.
// Whichever it is goes back into the stash, is detached from its parent and is switched on.
void LinkPhase::TakeToy() {
  GameStash& stash = GameStash::Get();
  if (stash.linkModel) {
    linkModel = stash.linkModel;
    if (auto* stickers = linkModel->node()->Get<StickerModel>()) stickers->SetEnabled(false);
  } else if (!linkModel) {
    linkModel = MakeLevelToy(ChosenToy());
  }
  stash.linkModel = linkModel;
  linkModel->node()->SetParent(nullptr);
  linkModel->node()->SetActive(true);
}

void LinkPhase::LoadStickers() {
  Log("load stickers");
  const LinkModel* toy = GameStash::Get().linkModel;
  // Does nothing when the stash has no toy or the toy carries no StickerModel.
  if (const auto* stickers = toy ? toy->node()->Get<StickerModel>() : nullptr)
    stickers->PreloadStickers();
}

void LinkPhase::End() {
  QuorKit::trackChunkCompleted();
  Log("close chunk");
  hint.HideTutorial(true);
  partLinker->OnUngrip.Unsubscribe(this);
  partLinker->OnGrip.Unsubscribe(this);
  linkModel->OnComplete.Unsubscribe(this);
  node()->SetActive(false);
}

void LinkPhase::OnGripHandler() {
  VibrationInitiator::Instance().QuickVibrate();
  Sound::Instance().GrabPart(true);
  hint.HideTutorial();
}

void LinkPhase::OnUngripHandler() {
  Sound::Instance().GrabPart(false);
  // Letting go after the toy is complete must not bring the hint back.
  if (!isCompleted_) hint.ShowDelayTutorial();
}

void LinkPhase::OnModelCompleteHandler() {
  // Parts that settle in a chain complete the toy more than once.
  if (std::exchange(isCompleted_, true)) return;
  Sound::Instance().LinkPhaseComplete();
  hint.HideTutorial(true);
  StartSequence(Celebrating());
}

Sequence LinkPhase::Celebrating() {
  co_await Seconds(kSecondsToEffects);
  for (const Ref<ParticleSystem>& effect : completeFxes) effect->Play();
  co_await Seconds(kSecondsOfEffects);
  OnComplete();
}

}  // namespace eggshelf
