/*
 * Runs the step in which a finished toy is placed on its set's diorama. Play() brings the toy to a
 * stand, spawns the diorama for its set and flies it in, then subscribes to the toy's events.
 * Those events drive the marker over the aimed spot, the sounds, the hint and the next button.
 * Pressing the button while the toy is on a spot ends the dragging, and the phase completes after
 * a short celebration. The diorama can outlive the phase, so End() and Clear() treat it
 * differently.
 */
#include "game/phases/location/location_phase.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/camera/eye.h"
#include "game/collection/model_set.h"
#include "game/feedback/sound.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/location/location.h"
#include "game/phases/location/location_model.h"
#include "game/phases/location/location_spot.h"
#include "game/phases/location/object_dragger.h"
#include "game/save/game_stash.h"
#include "game/screens/phases/phase_screen.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/sticker_model.h"
#include "game/toy/link_model.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

// Shared by the camera and the toy's move to the stand, so both arrive together. It is shorter
// than the diorama's flight, after which the hint is placed.
constexpr float kOpeningSeconds = 0.5f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kCelebrationSeconds = 1;
constexpr float kSelectZoneHeight = 0.09f;
constexpr float kMarkerShrinkSeconds = 0.2f;
constexpr int kChunkNumber = 6;

}  // namespace

void LocationPhase::Initialize(const LevelPhase&) {
  // The condition reads locationModel when it is asked, not now, because TakeToy() may still
  // replace the toy.
  hint.Setup<LocationTutorialScreen>(this, &saved::Tutorial::locationDragShowed, [this] {
    return locationModel->IsInGrip() || locationModel->IsInLinkSpot();
  });
  hint.isLogged = true;
  screen_ = UIScreens::Instance().GetElement<LocationPhaseScreen>();
  screen_->OnNextButtonClick.Subscribe(this, &LocationPhase::OnNextButtonClick);
  // Remembered before the marker is ever moved to a spot, as StopMarker() eases the scale back to
  // it.
  markerScale_ = selectZoneFx->node()->localScale();
}

void LocationPhase::Play() {
  UIScreens::Instance().GoToScreen(TypeScreen::LOCATION_LINK_SCREEN);
  Eye::Instance().DoCamera(phaseView, kOpeningSeconds);
  // The order matters: the set type decides which diorama is created, the dragger needs that
  // diorama's spots, and the subscriptions below must go to the toy that was finally chosen.
  const ModelSetType setType = TakeToy();
  MoveToyToStand();
  CreateLocation(setType);
  objectDragger->InitializeSpots(activeLocation_->LocationSpots());
  locationModel->OnModelGripped.Subscribe(this, &LocationPhase::OnGripped);
  locationModel->OnModelInAimPlaced.Subscribe(this, &LocationPhase::OnAimed);
  locationModel->OnModelAimExit.Subscribe(this, [this](LocationSpot*) { StopMarker(); });
  locationModel->OnModelPlaced.Subscribe(this, &LocationPhase::OnPlaced);
  locationModel->OnModelReturn.Subscribe(this, &LocationPhase::OnReturn);
  QuorKit::trackChunkStarted("Location", kChunkNumber);
}

void LocationPhase::End() {
  QuorKit::trackChunkCompleted();
  Log("close chunk");
  // Keeps a late SelectTutorial() from showing a hint and tells Clear() that the diorama now
  // removes itself.
  isEnded_ = true;
  hint.HideTutorial();
  locationModel->OnModelGripped.Unsubscribe(this);
  locationModel->OnModelInAimPlaced.Unsubscribe(this);
  locationModel->OnModelAimExit.Unsubscribe(this);
  locationModel->OnModelPlaced.Unsubscribe(this);
  locationModel->OnModelReturn.Unsubscribe(this);
  // It isn't destroyed here, because the toy may still stand on it in full view. It waits until
  // the toy has been taken off and the camera has moved away.
  activeLocation_->RemoveOnceOutOfView();
  node()->SetActive(false);
}

void LocationPhase::Clear() {
  // Only a phase cleared before its End() destroys the diorama directly; after End() it is left to
  // its own removal sequence.
  if (activeLocation_ && !isEnded_) Destroy(activeLocation_->node());
  ILevelPhase::Clear();
}

const LocationPhase::LocationItem* LocationPhase::GetLocationItem(ModelSetType setType) const {
  const auto item = std::ranges::find(locationItems, setType, &LocationItem::setType);
  // Null when no item is listed for the set; CreateLocation() turns that into an error.
  return item == locationItems.end() ? nullptr : &*item;
}

void LocationPhase::ShowNextButton() { screen_->ShowButton(); }

void LocationPhase::HideNextButton() { screen_->HideButton(); }

// Prefers the toy carried over in the stash, whose set then names the diorama. Without one, the
// toy set in the scene is switched on, grouped as completed and paired with defaultModelSetType.
ModelSetType LocationPhase::TakeToy() {
  const GameStash& stash = GameStash::Get();
  if (stash.linkModel) {
    locationModel = stash.linkModel->node()->Get<LocationModel>();
  } else {
    locationModel->node()->SetActive(true);
    locationModel->linkModel->GroupAsCompleted(false);
  }
  // Linking is over, so the toy's LinkModel component is disabled while it is dragged around as a
  // whole.
  locationModel->linkModel->SetEnabled(false);
  if (auto* stickers = locationModel->node()->Get<StickerModel>()) stickers->SetEnabled(false);
  return stash.linkModel ? stash.set->setType : defaultModelSetType;
}

void LocationPhase::MoveToyToStand() {
  Node* toy = locationModel->node();
  // Brings the toy's inner body back to its root's origin, so that what is seen matches the node
  // being moved.
  tween::LocalMove(locationModel->linkModel->ScaleablePart(), kZero, kOpeningSeconds);
  tween::Scale(toy, modelTargetScale, kOpeningSeconds);
  tween::Move(toy, modelSpot->position(), kOpeningSeconds)
      .Ease(Ease::Linear)
      .OnComplete(this, [this] {
        // The order matters: DisableColliders() also switches off the sphere, which must then come
        // back on as the only collider to grip the toy by.
        locationModel->DisableColliders();
        locationModel->ActivateSphereCollider();
        // Taken on arrival, so a toy dropped away from any spot flies back to the stand and not to
        // where it came from.
        locationModel->InitiliazeStartTransform();
      });
  OnToyTaken(locationModel, kOpeningSeconds);
}

void LocationPhase::CreateLocation(ModelSetType setType) {
  const LocationItem* item = GetLocationItem(setType);
  // Stops before anything is spawned, since the rest of the phase can't work without a diorama.
  if (!item) throw Error("the set {} has no diorama", ToString(setType));
  Node* diorama = Instantiate(*AssetLoadUtility::GetPreloadedAsset(item->locationTemplate),
                              Pose{locationSpawnSpot->position()});
  // The same diorama goes into the stash and into the phase's own reference.
  activeLocation_ = GameStash::Get().location = diorama->Get<Location>();
  activeLocation_->Initialize(setType);
  activeLocation_->SetViewAs(LocationStyle::Phase);
  tween::Rotate(diorama, locationShowSpot->rotation(), kFlightSeconds);
  tween::Move(diorama, locationShowSpot->position(), kFlightSeconds)
      .Ease(Ease::InOutSine)
      .OnComplete(this, [this] { SelectTutorial(); });
}

void LocationPhase::SelectTutorial() {
  // The diorama's flight may finish after the phase has ended.
  if (isEnded_) return;
  // The camera's 0.5-second move started before this 0.6-second flight, so the stand is projected
  // from the view the player will keep.
  const Vec2 stand = Eye::Instance().MainCamera()->WorldToScreenPoint(modelSpot->position());
  auto* hints = UIScreens::Instance().GetElement<TutorialsScreen>();
  hints->GetTutorialScreen<LocationTutorialScreen>()->InitializeHandPosition(stand);
  hint.SelectTutorialOnStart();
}

void LocationPhase::OnGripped() {
  Sound::Instance().GrabPart(true);
  hint.HideTutorial();
  StopMarker();
  // A lifted toy is on no spot, so there is nothing to confirm until it lands again.
  HideNextButton();
}

void LocationPhase::OnAimed(LocationSpot* spot) {
  Node* marker = selectZoneFx->node();
  // As a child of the spot's body the marker moves along with the diorama; its place and rotation
  // are then set relative to that body.
  marker->SetParent(spot->body, Keep::LocalPose);
  marker->SetLocalPosition(kUp * kSelectZoneHeight);
  marker->SetLocalRotation(kNoRotation);
  selectZoneFx->Play();
}

// Reached from a grip, from leaving an aimed spot and from a landing, so it may run when the
// marker has already stopped.
void LocationPhase::StopMarker() {
  tween::Scale(selectZoneFx->node(), markerScale_, kMarkerShrinkSeconds);
  selectZoneFx->Stop();
}

void LocationPhase::OnPlaced() {
  Sound::Instance().PartPlace();
  // Needed here because a landing raises no OnModelAimExit, which would otherwise stop the marker.
  StopMarker();
  placePoofFx->PlayAt(locationModel->node()->position());
  ShowNextButton();
}

void LocationPhase::OnReturn() {
  Sound::Instance().GrabPart(false);
  // The toy is back on its stand without having been placed, so the hint is offered again after a
  // delay.
  hint.ShowDelayTutorial();
}

void LocationPhase::OnNextButtonClick() {
  // A second finger can reach the button as it shrinks, while the first holds the toy.
  if (isCompleted_ || !locationModel->IsInLinkSpot()) return;
  // Set at once, so a second press during the celebration can't complete the phase twice.
  isCompleted_ = true;
  hint.HideTutorial();
  // Dragging ends before the celebration, so the toy can't be lifted off its spot while the
  // effects play.
  objectDragger->Complete();
  objectDragger->SetEnabled(false);
  // Recorded only now, when the choice of spot is final.
  activeLocation_->modelsInLocation.push_back(locationModel);
  UIScreens::Instance().GoToScreen(TypeScreen::NONE);
  for (const Ref<ParticleSystem>& effect : completeFxes) effect->Play();
  StartSequence(Completing());
}

Sequence LocationPhase::Completing() {
  co_await Seconds(kCelebrationSeconds);
  OnComplete();
}

}  // namespace eggshelf
