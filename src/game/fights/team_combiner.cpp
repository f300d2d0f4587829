/*
 * Leads the player from the choice phase to the shelves and back, and ties the shelves, the row of
 * spots, the camera, the hint and the saved team together. Setup sizes the save, builds the spots
 * and subscribes to the buttons, the picker and the container. From then on events drive it: a
 * picked toy goes to the container, whose change event comes back to switch the fight button and
 * the hint. Shelves().isTeamBuilding marks the whole stay and is cleared last on the way out.
 */
#include "game/fights/team_combiner.h"

#include "engine/core/log.h"
#include "engine/scene/random.h"
#include "game/camera/eye.h"
#include "game/fights/fight_creator.h"
#include "game/fights/team_container.h"
#include "game/fights/team_picker.h"
#include "game/flow/launch_level_command.h"
#include "game/phases/choice/choice_phase.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/fights/team_combine_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"
#include "game/shelves/set_room.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelves_container.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr float kCameraSeconds = 0.5f;
constexpr float kFirstHintDelay = 0.5f;

ShelvesContainer& Shelves() { return ShelvesContainer::Instance(); }

}  // namespace

bool TeamCombiner::IsInProgress() { return Shelves().isTeamBuilding; }

bool TeamCombiner::IsOnScreen() {
  return UIScreens::Instance().CurrentScreen == TypeScreen::TEAM_COMBINE_SCREEN;
}

Camera* TeamCombiner::ViewCamera() const { return Shelves().viewCamera; }

void TeamCombiner::Setup() {
  UIScreens& screens = UIScreens::Instance();
  teamCombineScreen_ = screens.GetElement<TeamCombineScreen>();
  container_ = node()->GetInChildren<TeamContainer>();
  // Must come before the spots are used: each reads its record with at(id), which fails when the
  // saved list is shorter than the row.
  PrepareSave();
  container_->CreateSpots();
  container_->HideSpots();

  screens.GetElement<ChoicePhaseScreen>()->OnTeamButtonClick.Subscribe(
      this, &TeamCombiner::OnCombineTeamButtonClickHandler);
  teamCombineScreen_->OnCloseButtonClick.Subscribe(
      this, &TeamCombiner::OnCloseCombineTeamButtonClickHandler);
  teamCombineScreen_->OnFightButtonClick.Subscribe(this, &TeamCombiner::OnFightButtonClickHandler);
  node()->Get<TeamPicker>()->OnShelfItemPick.Subscribe(this, &TeamCombiner::OnPickShelfItemHandler);
  container_->OnChangeContainer.Subscribe(this, &TeamCombiner::OnChangeContainer);

  hint.Setup<TapTeamCombineTutorialScreen>(this, &saved::Tutorial::teamCombineShowed, [this] {
    return !IsOnScreen() || container_->CountOfFreeSpots() == 0;
  });
  hint.aim = [this] { return AimHint(); };
  Shelves().OnKeepersStartTranslate.Subscribe(this, [this] { hint.HideTutorial(); });
  Shelves().OnKeepersFinishTranslate.Subscribe(this, [this] { hint.ShowDelayTutorial(); });
}

void TeamCombiner::PrepareSave() {
  PlayerData& player = PlayerData::Instance();
  // The list is only lengthened here: with 5 spots and 3 saved records, two default ones are added
  // and the first three stay as they are.
  if (std::ssize(player.team.Value) < container_->SpotsCount()) {
    player.team.Value.resize(container_->SpotsCount());
    player.team.Save();
  }

  // A save from before there were fights gets the team button's badge in place of the hand.
  if (std::exchange(player.checkedForDataBeforeFightUpdate.Value, true)) return;
  player.checkedForDataBeforeFightUpdate.Save();
  // The flag is already saved at this point, so a player still on level 1 is passed over for good
  // and the tutorial flag stays as it was.
  if (player.globalLevel.Value <= 1) return;
  player.tutorials.Value.tapTeamShowed = true;
  player.tutorials.Save();
  player.fightWarningData.Value.isNeedToShow = true;
  player.fightWarningData.Save();
}

void TeamCombiner::InitializeChoicePhase(ChoicePhase* choicePhase) { choicePhase_ = choicePhase; }

void TeamCombiner::GenerateStars() {
  Shelves().GenerateStarsForKeepers(shelfStarTemplate);
  Shelves().OpenUsefullStarsForKeepers();
}

void TeamCombiner::OnCombineTeamButtonClickHandler() {
  // IsInProgress stays true for the half second in which a closing trip still has its shelves out,
  // so a tap in that time is ignored and cannot mix with PutShelvesAway.
  if (LaunchLevelCommand::isInTransitionToFirstPhase() || IsInProgress()) return;
  UIScreens& screens = UIScreens::Instance();
  screens.GetElement<ShelvesTransitWidget>()->ToTeamScreenButtonPosition();
  Shelves().isTeamBuilding = true;
  screens.GoToScreen(TypeScreen::TEAM_COMBINE_SCREEN);
  InitializeFightProgress();

  SetRoomCreator::Instance().ActiveSetRoom()->HideRoomItems(false);
  ShowShelves();
  if (choicePhase_) choicePhase_->HideContainer();
  container_->ShowSpots();
  Eye::Instance().DoCamera(ViewCamera(), kCameraSeconds).OnComplete(this, [this] {
    hint.SelectTutorialOnStart(kFirstHintDelay);
  });
  // Matching saved records to toys is needed once. Closing sends the models home but leaves each
  // spot its toy, so later openings just move them back.
  if (!std::exchange(isInitialized_, true)) {
    container_->InitializeModelsOnSpots(Shelves().ShelfItems());
  }
  // The spots have merely been assigned their toys so far; the models leave the shelves here, at
  // once and without a flight.
  container_->MoveModelsToSpots(true);

  QuorKit::trackEvent("fight_screen_open");
  Log("fight_screen_open");
  PlayerData::Instance().fightWarningData.Value.isNeedToShow = false;
  PlayerData::Instance().fightWarningData.Save();
}

void TeamCombiner::ShowShelves() {
  const int completed = GameStash::Get().completedLevelsForSession;
  // On the first opening the optional is empty and unequal to any count, so the full update runs.
  // Later, 3 completed levels then and 3 now just shows the shelves, while 4 now updates them
  // again.
  if (std::exchange(lastUpdatedSession_, completed) == completed) {
    Shelves().Show();
  } else {
    Shelves().UpdateKeepersSync();
    Shelves().Show(PlayerData::Instance().savedActiveSetRoom.Value);
    Shelves().PrepareKeeperToTransitions();
    OpenCloseShelves();
    Shelves().UpdateCountOfUseableKeepers(false);
  }
  GenerateStars();
}

void TeamCombiner::OpenCloseShelves() { Shelves().OpenShelves(ReachedShelves(), false); }

void TeamCombiner::InitializeFightProgress() {
  int length = 0;
  const int step = FightCreator::Instance().CalculateCurrentWidgetStep(length);
  teamCombineScreen_->InitializeWidget(length, step - 1);
}

void TeamCombiner::UpdateFightProgress(float delay) {
  int length = 0;
  const int step = FightCreator::Instance().CalculateCurrentWidgetStep(length);
  // Step 1 begins a new row, so the widget is built again with that row's length instead of being
  // moved on, and the delay is passed over.
  if (step == 1) return InitializeFightProgress();
  // The step is captured by value, so a delayed call shows the progress as it was when the delay
  // began.
  const Action update = [this, step] { teamCombineScreen_->UpdateWidget(step - 1); };
  if (delay == 0) return update();
  tween::DelayedCall(this, delay, update);
}

void TeamCombiner::OnPickShelfItemHandler(ShelfItem* toy) {
  // A toy that is not open just shakes. An open one may still shake, if the container has no free
  // spot for it.
  toy->IsOpen() ? container_->TakeShelfItem(toy) : container_->ShakeShelfItem(toy);
}

// Answers each change of the row. The old hint goes first, since the toy it points at may have
// just joined the team. With 5 spots, the fifth toy brings the fight button; freeing one takes the
// button away and lets the hint return after its delay.
void TeamCombiner::OnChangeContainer(bool isFull) {
  hint.HideTutorial();
  if (isFull) return teamCombineScreen_->ShowFightButton(false);
  teamCombineScreen_->HideFightButton(false);
  hint.ShowDelayTutorial();
}

void TeamCombiner::OnFightButtonClickHandler() {
  // The buttons of a screen that is fading out can still be reached.
  if (!IsOnScreen()) return;
  hint.HideTutorial(true);
  FightCreator::Instance().LaunchFight();
}

void TeamCombiner::ShowTeamEnvironment() {
  // Toys stay assigned and isTeamBuilding is not touched here or in HideTeamEnvironment, so team
  // building still counts as in progress while its surroundings are hidden.
  container_->ShowSpots();
  Shelves().Show();
}

void TeamCombiner::HideTeamEnvironment() {
  SetRoomCreator::Instance().HideActiveTitleRoom();
  container_->HideSpots();
  Shelves().Hide();
}

void TeamCombiner::OnCloseCombineTeamButtonClickHandler() {
  if (IsOnScreen()) Close(false);
}

// Without immediate, the shelves stay out while the camera travels and are put away as long after
// as that takes; the screen and the spots change at once. With it, everything including the
// shelves is done within this call.
void TeamCombiner::Close(bool immediate) {
  hint.HideTutorial(true);
  if (immediate) {
    PutShelvesAway();
  } else {
    tween::DelayedCall(this, kCameraSeconds, [this] { PutShelvesAway(); });
  }
  UIScreens::Instance().GoToScreen(TypeScreen::CHOICE_PHASE_SCREEN);
  SetRoomCreator::Instance().HideActiveTitleRoom();
  SetRoomCreator::Instance().ActiveSetRoom()->ShowRoomItems(false);
  container_->HideSpots();
  // With no choice phase set there is no view to return to, so the camera is left where it is.
  if (!choicePhase_) return;
  Eye::Instance().DoCamera(choicePhase_->PhaseView(), kCameraSeconds, Ease::Linear, immediate);
  choicePhase_->ShowContainer();
}

void TeamCombiner::PutShelvesAway() {
  // The toys go back under their shelf parents before those are hidden. Clearing the flag comes
  // last, so that the team button works again once everything is in place.
  container_->MoveModelsToShelves(true);
  Shelves().HideAllStarsForKeepers();
  Shelves().Hide();
  Shelves().isTeamBuilding = false;
}

bool TeamCombiner::AimHint() {
  // Just the active keeper's toys are candidates, less those that are closed or already in the
  // team. False means that there was nothing to point at and the hand was not moved.
  std::vector<Ref<ShelfItem>> toys = Shelves().ActiveKeeper()->ShelfItems();
  std::erase_if(toys, [](const ShelfItem* toy) { return !toy->IsOpen() || toy->IsInTeamSpot(); });
  if (toys.empty()) return false;
  auto* hints = UIScreens::Instance().GetElement<TutorialsScreen>();
  hints->GetTutorialScreen<TapTeamCombineTutorialScreen>()->UpdateHandPosition(
      Random::Pick(toys)->node());
  return true;
}

}  // namespace eggshelf
