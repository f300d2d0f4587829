/*
 * Starts the real game and then leads it by hand to the screens that hand something out. The
 * helpers write to the collection and the save first and open the screen afterwards, so that it
 * finds the state it is to show. All of them share one save, and what one leaves there is still in
 * place for the next.
 */
#include "content/game_scene.h"
#include "engine/ui/button.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/collection/model_set_system.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/finish/collection_progress_screen.h"
#include "game/screens/finish/epic_toy_screen.h"
#include "game/screens/finish/open_shelf_keeper_screen.h"
#include "game/screens/ui_screens.h"
#include "game/wheel/eggs_wheel_screen.h"
#include "game/wheel/fortune_wheel.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

// The screen is switched before its element is fetched, so callers get one that is already on
// show.
template <class Screen>
Ref<Screen> Open(TypeScreen type) {
  UIScreens::Instance().GoToScreen(type);
  return UIScreens::Instance().GetElement<Screen>();
}

ModelSetData& Collection() { return ModelSetSystem::Instance().modelSetData; }

void AddEpicOffer(ContactSheet& sheet) {
  // Puts the set into the stash as well, where the game looks for the current one.
  const auto set = GameStash::Get().set = Collection().modelSetList.at(0);
  for (const int owned : {0, 2}) {
    // Saving works on the current model, so each toy is made current first. The toys at 0 and 2
    // end up owned, and the last one, set below, is the one on offer.
    set->currentModelInfo = set->modelInfos.at(owned);
    set->SaveActiveModel();
  }
  set->currentModelInfo = set->modelInfos.back();
  const auto screen = Open<EpicToyScreen>(TypeScreen::EPIC_SCREEN);
  screen->StartSequence(ShowEpicOffer(screen, {}));
  sheet.AddScreenAfter(2.6f);
  sheet.AddScreenAfter(2.4f);
}

void AddProgress(ContactSheet& sheet, int level) {
  PlayerData::Instance().level.Value = level;
  const auto screen = Open<CollectionProgressScreen>(TypeScreen::COLLECTION_PROGRESS_SCREEN);
  screen->CheckForModelSet();
  // Gives the screen a moment with the old state before its progress moves.
  RunWorld(0.1f);
  screen->UpdateProgress();
  sheet.AddScreenAfter(2.4f);
}

void AddWheel(ContactSheet& sheet) {
  // At this step the prize is dust.
  PlayerData::Instance().fortuneStep.Value = 1;
  const auto set = Collection().modelSetList.at(0);
  // Records the set's last toy as already given before the wheel opens.
  set->SaveRewardedModel(set->modelInfos.back()->Name());
  const auto screen = Open<EggsWheelScreen>(TypeScreen::EGGS_WHEEL_SCREEN);
  screen->spinButton->OnClick();
  sheet.AddScreenAfter(1);

  // The loop after the click turns only while the balance is below 70. It thus waits out a spin
  // that has been paid for, until the winnings bring the balance back up, and the two pictures
  // catch what follows.
  PlayerData::Instance().money.Value = 70;
  screen->spinButton->OnClick();
  while (PlayerData::Instance().money.Value < 70) RunWorld(0.05f);
  sheet.AddScreenAfter(0.3f);
  sheet.AddScreenAfter(0.5f);
}

}  // namespace

void DrawRewards(Gallery& gallery) {
  ContactSheet sheet(4, {450, 800});
  QuorKitApp::Start();
  StartGameScene();
  // The game scene needs time to start up before screens are opened over it.
  RunWorld(4);

  AddEpicOffer(sheet);
  Open<OpenShelfKeeperScreen>(TypeScreen::OPEN_SHELFKEEPER_SCREEN)
      ->UpdateInformation(Collection().shelfKeeperViews.at(1));
  sheet.AddScreenAfter(2);
  AddProgress(sheet, 3);
  AddProgress(sheet, 4);
  AddWheel(sheet);
  sheet.Save(gallery, "rewards");
}

}  // namespace eggshelf
