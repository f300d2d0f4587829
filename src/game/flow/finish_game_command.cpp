/*
 * Plays the end of a level as a chain of steps, each handing over to the next through a button
 * event, a sequence or an interstitial's callback. Execute shows the toy on the finish screen,
 * whose button leads to the shelves, where Shelving flies the toy to its slot. The button there
 * saves the progress and leads on to the collection progress screen, or straight past it, and then
 * to the next start. The steps share linkModel_, targetShelfItem_ and finalShineFx_, which Execute
 * sets up before the first button can be pressed.
 */
#include "game/flow/finish_game_command.h"

#include "engine/render/particle_system_utility.h"
#include "game/ads/interstitial_creator.h"
#include "game/camera/eye.h"
#include "game/collection/model_set_system.h"
#include "game/feedback/vibration_initiator.h"
#include "game/flow/runtime.h"
#include "game/phases/location/location_model.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/finish/collection_progress_screen.h"
#include "game/screens/finish/finish_screen.h"
#include "game/screens/finish/open_shelf_keeper_screen.h"
#include "game/screens/finish/shelves_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/screens/ui_screens.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelves_container.h"
#include "game/toy/link_model.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr float kShineDepth = 0.75f;
constexpr float kFlightSeconds = 1;
constexpr float kTurnSeconds = 15;
constexpr int kFinalChunk = 6;
constexpr int kLevelScore = 100;

ModelSet& PlayedSet() { return *GameStash::Get().set; }

const ModelSetData& Collection() { return ModelSetSystem::Instance().modelSetData; }

void GoToScreen(TypeScreen screen) { UIScreens::Instance().GoToScreen(screen); }

/// What the report of a completed level carries besides its set and number: a JSON object.
std::string FinishData() {
  // Doubled braces stand for single ones in fmt, so a stickersUsed of 3 gives {"stickers":3}.
  return fmt::format(R"({{"stickers":{}}})", GameStash::Get().stickersUsed);
}

void Increase(StoredValue<int>& counter) {
  ++counter.Value;
  counter.Save();
}

}  // namespace

// The later steps use these references without checking them, so this has to run before Execute.
void FinishGameCommand::Register() {
  UIScreens& screens = UIScreens::Instance();
  finishScreen_ = screens.GetElement<FinishScreen>();
  shelvesScreen_ = screens.GetElement<ShelvesScreen>();
  shelvesTransitWidget_ = screens.GetElement<ShelvesTransitWidget>();
  collectionProgressScreen_ = screens.GetElement<CollectionProgressScreen>();
  openShelfKeeperScreen_ = screens.GetElement<OpenShelfKeeperScreen>();
}

void FinishGameCommand::Execute() {
  node()->SetActive(true);
  shelvesTransitWidget_->ToFinishScreenButtonPosition();
  ShelvesContainer& shelves = ShelvesContainer::Instance();
  shelves.UpdateKeepersSync();
  linkModel_ = GameStash::Get().linkModel;
  // The slot is looked up by the name of the toy's node, which must therefore match the name of an
  // item on the played set's shelf.
  targetShelfItem_ =
      shelves.GetShelfItemByNameAndShelfId(linkModel_->node()->name, PlayedSet().shelfId);
  // A second copy of a toy may have changed which stickers are saved for it.
  targetShelfItem_->ResetStickers();
  PresentToy();

  GoToScreen(TypeScreen::FINISH_SCREEN);
  finishScreen_->OnOkButtonClick.Subscribe(this, &FinishGameCommand::OnFinishScreenOk);
  // The star is a zero-based index, so a star of 2 takes the third sprite; at throws when the list
  // has no entry for it.
  finishScreen_->UpdateStarSprite(starSprites.at(GameStash::Get().currentModelInfo->fightStar));
  // This chunk stays open through all the steps below until OnCollectionProgressOk closes it.
  QuorKit::trackChunkStarted("Final", kFinalChunk);
  Log("final chunk start");
  SetRoomCreator::Instance().ShowActiveTitleRoom();
  collectionProgressScreen_->CheckForModelSet();
}

void FinishGameCommand::PresentToy() {
  Node* toy = linkModel_->node();
  // As a root node the toy can be moved and scaled on its own, and no longer goes when its former
  // parent is destroyed.
  toy->SetParent(nullptr);
  // The pivot carries finalView, so it has to be in place before DoCamera sets off for that view.
  viewPivot->SetPosition(toy->position());
  // Comes before SetToyOnTop, which also moves the shine to another layer and needs it to exist.
  LightShine();
  SetToyOnTop(true);
  linkModel_->DisableShadows();
  Eye::Instance().DoCamera(finalView, 0.3f);
  tween::Scale(toy, scaleDownPercent, 0.5f);
}

void FinishGameCommand::LightShine() {
  // The effect is created once, under this command's node, and reused by later levels; after that
  // only its place and its emission change.
  if (!finalShineFx_) {
    const Template& shine = ModelSetSystem::Instance().finalScreenShineTemplate;
    finalShineFx_ = Instantiate(shine, node())->GetInChildren<ParticleSystem>();
  }
  // The offset is 0.75 along the fixed forward axis, whichever way the toy itself is turned.
  finalShineFx_->node()->SetPosition(linkModel_->node()->position() + kShineDepth * kForward);
  finalShineFx_->Play();
  ParticleSystemUtility::SetEmission(finalShineFx_, true, true);
}

// Layer and camera change together: topCamera draws the top layer, so it is needed only while the
// toy and its shine are on it.
void FinishGameCommand::SetToyOnTop(bool isOnTop) {
  const Layer layer = isOnTop ? Layer::TopLayer : Layer::Default;
  linkModel_->node()->SetLayerRecursively(layer);
  finalShineFx_->node()->SetLayerRecursively(layer);
  topCamera->SetEnabled(isOnTop);
}

// Follows the main camera every frame, so that what topCamera draws stays lined up with the rest
// of the picture, even while DoCamera is moving the view or changing its field of view.
void FinishGameCommand::LateUpdate() {
  const Camera* main = Eye::Instance().MainCamera();
  topCamera->node()->SetPose(main->node()->pose());
  topCamera->fieldOfView = main->fieldOfView;
}

void FinishGameCommand::OfferInterstitial(const char* placement, int enableValue,
                                          void (FinishGameCommand::*next)()) {
  // The callback may come after this component has been destroyed, so it holds a Ref and does
  // nothing once that is empty.
  const auto goOn = [self = Ref<FinishGameCommand>(this), next] {
    if (self) (self.get()->*next)();
  };
  InterstitialCreator::ShowInterstitial(placement, enableValue, goOn,
                                        QuorKit::gameConfig().levelInterComplete);
}

void FinishGameCommand::OnFinishScreenOk() {
  // Each button handler lets go of its event first, so that another press cannot start the same
  // step twice.
  finishScreen_->OnOkButtonClick.Unsubscribe(this);
  OfferInterstitial(QuorKitApp::kInterstitialAfterAmazing, QuorKit::gameConfig().interAfterAmazing,
                    &FinishGameCommand::GoToShelves);
}

void FinishGameCommand::GoToShelves() {
  ParticleSystemUtility::SetEmission(finalShineFx_, false, true);
  ShelvesContainer& shelves = ShelvesContainer::Instance();
  shelves.Show(PlayedSet().setType, PlayedSet().shelfId);
  shelves.PrepareKeeperToTransitions();
  shelves.OpenShelves(ReachedShelves(), true);
  // No screen is up during the flight; Shelving brings up the shelves screen after the toy has
  // landed.
  GoToScreen(TypeScreen::NONE);
  StartSequence(Shelving());
}

Sequence FinishGameCommand::Shelving() {
  co_await Seconds(0.3f);
  // From here the toy is drawn with the shelves again and no longer over the interface.
  SetToyOnTop(false);
  linkModel_->StopAnimation();
  targetShelfItem_->Hide(false);
  ShelvesContainer::Instance().FocusView();
  // When the toy's shelf is on another keeper, the flight has to wait until that keeper is in
  // place, as the end point is read when the flight starts.
  if (!ShelvesContainer::Instance().IsSameKeeper()) co_await ChangingKeeper();
  CarryToyToShelf();
  // CarryToyToShelf only starts its tweens and returns, so this waits out the one-second flight
  // and half a second more, 1.5 seconds in all.
  co_await Seconds(kFlightSeconds + 0.5f);
  CelebrateToy();
  // Subscribed only now, so that OnShelvesAccept cannot save the toy and move on while it is still
  // in the air.
  shelvesScreen_->OnAcceptButtonClick.Subscribe(this, &FinishGameCommand::OnShelvesAccept);
  GoToScreen(TypeScreen::SHELVES_SCREEN);
}

Sequence FinishGameCommand::ChangingKeeper() {
  const Ref<ShelvesContainer> shelves = &ShelvesContainer::Instance();
  // It keeps pace with the camera, or it would leave the picture on the way.
  co_await tween::Move(linkModel_->node(), shelves->LocationViewSpot()->position(), kFlightSeconds)
      .Ease(Ease::InOutSine);
  // A locked keeper is unlocked before the keepers slide, and the slide waits for the player to
  // accept the screen that announces it.
  if (!ShelvesContainer::IsUnlocked(*shelves->TargetKeeper())) {
    co_await UnlockingKeeper(shelves->TargetKeeper());
  }
  co_await shelves->TranslateKeepers();
  co_await Seconds(0.2f);
}

Sequence FinishGameCommand::UnlockingKeeper(Ref<ShelvesKeeper> keeper) {
  // The number of keepers unlocked so far is also the index of the next view: with 2 unlocked,
  // shelfKeeperViews[2], the third, is shown. Once the views have run out, the keeper is unlocked
  // without a screen.
  const size_t unlocked = PlayerData::Instance().shelfKeepers.Value.size();
  if (unlocked < Collection().shelfKeeperViews.size()) {
    GoToScreen(TypeScreen::OPEN_SHELFKEEPER_SCREEN);
    openShelfKeeperScreen_->UpdateInformation(Collection().shelfKeeperViews[unlocked]);
    openShelfKeeperScreen_->OnAcceptButtonClick.Subscribe(this, [this] {
      openShelfKeeperScreen_->OnAcceptButtonClick.Unsubscribe(this);
      GoToScreen(TypeScreen::NONE);
    });
    // Holds the sequence while the screen is still evaluating, so that the keeper is unlocked only
    // afterwards.
    co_await Until([&] { return !openShelfKeeperScreen_->IsEvaluating(); });
  }
  ShelvesContainer::Unlock(*keeper);
  ShelvesContainer::Instance().UpdateCountOfUseableKeepers(false);
}

// Starts all the tweens side by side and returns at once; the caller has to wait for the flight
// itself.
void FinishGameCommand::CarryToyToShelf() {
  const Ref<Node> toy = linkModel_->node();
  const Node* place = targetShelfItem_->node();
  const Vec3 end = place->position();
  tween::Rotate(toy, place->rotation(), kFlightSeconds);
  // Takes half the flight, so the model's offset within the toy is gone well before it reaches the
  // slot.
  tween::LocalMove(linkModel_->ScaleablePart(), kZero, kFlightSeconds / 2);
  tween::MoveX(toy, end.x, kFlightSeconds).Ease(Ease::InOutSine);
  tween::MoveZ(toy, end.z, kFlightSeconds).Ease(Ease::InOutSine);
  // Height has an easing of its own, which bends the path. A quarter of the way through the time,
  // the sine has covered about 15% of the distance across, the cubic only about 6% of the height.
  tween::MoveY(toy, end.y, kFlightSeconds).Ease(Ease::InOutCubic);
  const Tween last = tween::Scale(toy, place->localScale(), kFlightSeconds).Ease(Ease::InSine);
  // The scaling lasts as long as the whole flight, so its end serves as the moment of landing.
  last.OnComplete(this, [this, toy] {
    // The toy becomes a sibling of the slot's node, not its child, having just taken on that
    // node's position, rotation and local scale.
    toy->SetParent(targetShelfItem_->node()->parent());
    VibrationInitiator::Instance().QuickVibrate();
    ShelvesContainer::Instance().PlaceFx(toy->position());
  });
}

void FinishGameCommand::CelebrateToy() {
  const ModelSet& set = PlayedSet();
  const std::string item = ToString(set.setType) + "_" + linkModel_->node()->name;
  // Counted before OnShelvesAccept saves this toy, so a new one is not in the number yet.
  const int owned = set.CountOfGettedModels();
  QuorKit::trackItem(item, owned, SourceType::Free);
  Log("{}, {}", item, owned);

  // A new toy adds one to the count and a repeat adds nothing. With one toy missing, a new one
  // makes the set full and goes on to the celebration, while a repeat returns here.
  if (owned + !targetShelfItem_->IsOwned() != ModelSet::kToysPerSet) return;
  Shelf* shelf = ShelvesContainer::Instance().GetShelfByType(set.setType, set.shelfId);
  shelf->ShowEnviroment(false);
  shelf->SpawnFullOpenFx();
}

void FinishGameCommand::OnShelvesAccept() {
  shelvesScreen_->OnAcceptButtonClick.Unsubscribe(this);
  PlayerData& player = PlayerData::Instance();
  GameStash& stash = GameStash::Get();
  // Checked before the counters go up, so the popup comes after the first level and not before it.
  if (player.globalLevel.Value == 1) QuorKit::showRateAppPopup();

  PlayedSet().SaveActiveModel(linkModel_->node()->Get<LocationModel>()->SpotNumber);
  PlayedSet().IncreaseSavedModelData(stash.isFortuneWheelEgg);
  Increase(player.level);
  Increase(player.globalLevel);
  ++stash.completedLevelsForSession;
  // A warning that still waits to be shown is left alone, so this level's star cannot replace it.
  if (!player.fightWarningData.Value.isNeedToShow) {
    player.fightWarningData.Value.CheckForWarning(stash.currentModelInfo->fightStar);
    player.fightWarningData.Save();
  }

  // Comes after the saving above, which still reads the spot number from the toy's node.
  ShelvesContainer::Instance().GetRealModel(linkModel_->node());
  OfferInterstitial(QuorKitApp::kInterstitialOnNextEgg, QuorKit::gameConfig().interNextEggButton,
                    &FinishGameCommand::ShowCollectionProgress);
}

void FinishGameCommand::ShowCollectionProgress() {
  const int level = PlayerData::Instance().level.Value;
  const auto isPassed = [&](const auto& set) { return set->achieveLevel < level; };
  // The level has already been increased here. After level 10 it is 11, so a set with an
  // achieveLevel of 11 still counts as ahead and the screen is shown. With every set passed, or an
  // empty list, there is nothing to show progress towards.
  if (std::ranges::all_of(Collection().modelSetList, isPassed)) return OnCollectionProgressOk();
  collectionProgressScreen_->OnOkButtonClick.Subscribe(this,
                                                       &FinishGameCommand::OnCollectionProgressOk);
  GoToScreen(TypeScreen::COLLECTION_PROGRESS_SCREEN);
  collectionProgressScreen_->UpdateProgress();
}

void FinishGameCommand::OnCollectionProgressOk() {
  // Also reached directly from ShowCollectionProgress, in which case nothing has been subscribed.
  collectionProgressScreen_->OnOkButtonClick.Unsubscribe(this);
  QuorKit::trackChunkCompleted();
  Log("close chunk");
  const std::string setName = ToString(PlayedSet().setType);
  // OnShelvesAccept has already moved the counter on: after level 7 it stands at 8, and 7 is
  // reported.
  const int finishedLevel = PlayerData::Instance().globalLevel.Value - 1;
  const std::string finishData = FinishData();
  QuorKit::trackLevelCompleted(setName, finishedLevel, kLevelScore, finishData);
  Log("level completed {}, {}, {}", setName, finishedLevel, finishData);
  OfferInterstitial(QuorKitApp::kInterstitialLevelCompleted, QuorKit::gameConfig().interFinalScreen,
                    &FinishGameCommand::StartNextLevel);
}

void FinishGameCommand::StartNextLevel() { Runtime::StartGame(); }

void FinishGameCommand::Stop() {
  SetRoomCreator::Instance().HideActiveTitleRoom();
  // Has to come before Leaving starts, or it would stop that sequence too and the node would stay
  // active.
  StopSequences();
  StartSequence(Leaving());
}

Sequence FinishGameCommand::Leaving() {
  co_await Seconds(0.3f);
  node()->SetActive(false);
}

void FinishGameCommand::LaunchRotationModel(bool local) {
  // Ends an earlier turn first, so that two endless tweens never work on the same toy.
  StopRotationModel();
  Node* toy = linkModel_->node();
  const Vec3 fullTurn = 360.f * kUp;
  rotateModelTweener_ = local
                            ? tween::LocalRotate(toy, fullTurn, kTurnSeconds, Turn::AboutOuterAxes)
                            : tween::Rotate(toy, fullTurn, kTurnSeconds, Turn::AboutOuterAxes);
  // A full turn in 15 seconds is 24 degrees a second; the linear easing keeps that speed across
  // the joins between loops.
  rotateModelTweener_.Ease(Ease::Linear).Loops(kForever);
}

}  // namespace eggshelf
