/*
 * Puts the touch surface and the interface's elements on one canvas and tells `UIScreens` which
 * elements belong to which type of screen. The table in `Elements` drives this: its order decides
 * what covers what, and its lists fill the compositions. An element is built once, even when
 * several compositions share it.
 */
#include "content/ui/interface.h"

#include "content/ui/screens/screens.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/input/input_handler.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {
namespace {

using enum TypeScreen;

struct Element {
  Node* (*add)(Node* canvas);
  /// The compositions that hold it; none for an element that its owner shows.
  std::vector<TypeScreen> screens;
};

/// From back to front.
std::vector<Element> Elements() {
  // `AFTER_STICKER_SCREEN` appears in this list alone, so its composition holds just the level's
  // progress and the developer buttons.
  const std::vector<TypeScreen> level = {
      CHOICE_PHASE_SCREEN, FOIL_PHASE_SCREEN,    CRASH_PHASE_SCREEN,   CAPSULE_PHASE_SCREEN,
      LINK_PHASE_SCREEN,   STICKER_PHASE_SCREEN, AFTER_STICKER_SCREEN, LOCATION_LINK_SCREEN};
  // Moving a row changes what is drawn on top. The sticker tray lies behind the sticker phase's
  // screen, the fight's counter in front of the fight, and the pop-up message in front of all
  // other rows.
  return {
      {AddLevelProgressWidget, level},
      {AddChoicePhaseScreen, {CHOICE_PHASE_SCREEN}},
      {AddFoilPhaseScreen, {FOIL_PHASE_SCREEN}},
      {AddCrashPhaseScreen, {CRASH_PHASE_SCREEN}},
      {AddCapsulePhaseScreen, {CAPSULE_PHASE_SCREEN}},
      {AddLinkPhaseScreen, {LINK_PHASE_SCREEN}},
      {AddStickerTray, {STICKER_PHASE_SCREEN}},
      {AddStickerPhaseScreen, {STICKER_PHASE_SCREEN}},
      {AddLocationPhaseScreen, {LOCATION_LINK_SCREEN}},
      {AddEpicToyScreen, {EPIC_SCREEN}},
      {AddDeveloperButtons, level},

      // The end of a level.
      {AddFinishScreen, {FINISH_SCREEN}},
      {AddShelvesScreen, {SHELVES_SCREEN}},
      {AddShelvesTransitWidget, {SHELVES_SCREEN, TEAM_COMBINE_SCREEN}},
      {AddOpenShelfKeeperScreen, {OPEN_SHELFKEEPER_SCREEN}},
      {AddCollectionProgressScreen, {COLLECTION_PROGRESS_SCREEN}},

      // The wheel, duplicates and fights.
      {AddEggsWheelScreen, {EGGS_WHEEL_SCREEN}},
      {AddDuplicateChoiceScreen, {DUPLICATE_SCREEN}},
      {AddTeamCombineScreen, {TEAM_COMBINE_SCREEN}},
      {AddFightScreen, {FIGHT_SCREEN}},
      {AddFightCounterScreen, {FIGHT_SCREEN}},
      {AddFightWinScreen, {FIGHT_WIN_SCREEN}},
      {AddFightLoseScreen, {FIGHT_LOSE_SCREEN}},

      {AddDustWalletWidget,
       {CHOICE_PHASE_SCREEN, EGGS_WHEEL_SCREEN, DUPLICATE_SCREEN, TEAM_COMBINE_SCREEN,
        FIGHT_WIN_SCREEN}},
      {AddCoins, {}},
      {AddTutorialsScreen, {}},
      {AddFightTransitionScreen, {}},
      {AddSettingsScreen, {CHOICE_PHASE_SCREEN}},
      {AddWidgetRateUs, {}},
      {AddPopupMessage, {}},
  };
}

void BuildInterface(Node* root) {
  Canvas* canvas = Canvas::AddToScreen(root);
  // It reaches beyond the screen, so that a drag that strays off the edge has not left it.
  RectTransform::AddCover(canvas->node(), "Touch surface", -kScreenSize.y)
      ->node()
      ->Add<InputHandler>();

  UIScreens* screens = canvas->node()->Add<UIScreens>();
  screens->canvas = canvas;
  // Makes an empty composition for each value up to `FIGHT_LOSE_SCREEN`, so that a type's value is
  // also its index. The types used in `Elements` must not lie beyond that value, or the lookup
  // below would run off the end.
  for (int type = 0; type <= static_cast<int>(FIGHT_LOSE_SCREEN); ++type) {
    screens->compositions.push_back({static_cast<TypeScreen>(type), {}});
  }
  for (const Element& element : Elements()) {
    const Node* node = element.add(canvas->node());
    // An element without types is built all the same, but joins no composition. One that is listed
    // needs an `IScreenElement` on the node that its function returns.
    for (const TypeScreen type : element.screens) {
      screens->compositions[static_cast<int>(type)].elements.push_back(node->Get<IScreenElement>());
    }
  }
  // Hangs from the root rather than the canvas, and takes no part in the compositions.
  if (Service<Application>().isDevelopmentRun) AddAdsScreen(root);
}

}  // namespace

Template InterfaceTemplate() { return {"Interface", BuildInterface}; }

}  // namespace eggshelf
