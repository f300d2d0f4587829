// Each of these builds one screen element under the canvas and gives its node.
#pragma once

namespace eggshelf {

class Node;

// phase_screens.cpp
Node* AddChoicePhaseScreen(Node* canvas);
Node* AddFoilPhaseScreen(Node* canvas);
Node* AddCrashPhaseScreen(Node* canvas);
Node* AddCapsulePhaseScreen(Node* canvas);
Node* AddLinkPhaseScreen(Node* canvas);
Node* AddStickerPhaseScreen(Node* canvas);
Node* AddLocationPhaseScreen(Node* canvas);

// finish_screens.cpp
Node* AddFinishScreen(Node* canvas);
Node* AddShelvesScreen(Node* canvas);
Node* AddShelvesTransitWidget(Node* canvas);
Node* AddOpenShelfKeeperScreen(Node* canvas);
Node* AddCollectionProgressScreen(Node* canvas);

// A file each.
Node* AddEpicToyScreen(Node* canvas);
Node* AddDuplicateChoiceScreen(Node* canvas);
Node* AddEggsWheelScreen(Node* canvas);
Node* AddCoins(Node* canvas);

// fight_screens.cpp
Node* AddTeamCombineScreen(Node* canvas);
Node* AddFightScreen(Node* canvas);
Node* AddFightCounterScreen(Node* canvas);
Node* AddFightWinScreen(Node* canvas);
Node* AddFightLoseScreen(Node* canvas);
Node* AddFightTransitionScreen(Node* canvas);

// sticker_tray.cpp
Node* AddStickerTray(Node* canvas);

// widgets.cpp
Node* AddLevelProgressWidget(Node* canvas);
Node* AddDustWalletWidget(Node* canvas);
Node* AddDeveloperButtons(Node* canvas);

// tutorials_screen.cpp
Node* AddTutorialsScreen(Node* canvas);

// settings_screen.cpp
Node* AddSettingsScreen(Node* canvas);
Node* AddWidgetRateUs(Node* canvas);

// ad_screens.cpp
Node* AddPopupMessage(Node* canvas);
/// On a canvas of its own, under any parent.
void AddAdsScreen(Node* parent);

}  // namespace eggshelf
