/*
 * Builds the overlay for development runs: a frame counter, a button for the log console and one
 * for the cheat page. The builders only create widgets and hand them to DebugScreen,
 * DebugCallButton and GameDebug, which hold the behaviour. The cheat page starts hidden, and its
 * switches are tied to fields of the stash through member pointers.
 */
#include "content/dev/dev_tools.h"

#include "content/dev/dev_page.h"
#include "content/dev/save_keeper_template.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/dev/debug_collection_toggle.h"
#include "game/dev/debug_screen.h"
#include "game/dev/fps.h"
#include "game/dev/game_debug.h"
#include "game/dev/keeper/save_keeper.h"
#include "game/dev/runtime_debug_menu.h"
#include "game/save/game_stash.h"

namespace eggshelf {
namespace {

using namespace dev;

constexpr float kToggleHeight = 80;
// Equals the cell width that AddScrollGrid works out for the two-column list of sets, which is
// 1000 wide; change them together.
constexpr float kToggleWidth = 476;

// Each label is paired with the stash field that it switches, and the order here is the order on
// the page.
constexpr std::pair<const char*, bool GameStash::*> kSwitches[] = {
    {"Real toys on shelves", &GameStash::showRealModelOnShelves},
    {"Effect after every toy", &GameStash::spawnCompleteFXAfterEveryModel},
    {"No ads", &GameStash::isAdsOff},
    {"Epic stickers", &GameStash::useEpicStickers},
    {"Green screen", &GameStash::useGreen},
    {"Hide interface", &GameStash::disableUI}};

void BuildSetToggle(Node* root) {
  RectTransform::Of(root);
  DebugCollectionToggle* row = root->Add<DebugCollectionToggle>();
  row->toggle = ui::AddToggle(root, {.size = {kToggleWidth, kToggleHeight}}, "Set");
  row->label = row->toggle->node()->GetInChildren<Text>();
}

// Serves both directions: the page's close button passes true, the DEV button false.
void MakeCallButton(Button* button, DebugScreen* screen, bool hides) {
  DebugCallButton* call = button->node()->Add<DebugCallButton>();
  call->debugScreen = screen;
  call->hideButton = hides;
}

DebugScreen* AddCheatPage(Node* canvas) {
  Node* page = AddPage(canvas, "Cheats");
  page->SetActive(false);
  DebugScreen* screen = page->Add<DebugScreen>();
  MakeCallButton(AddCloseButton(page), screen, true);

  for (const auto& [text, value] : kSwitches) {
    const size_t i = screen->switches.size();
    // Two columns, filled row by row: the fourth switch has i = 3, so it lands at x = 56 + 492 =
    // 548 and y = 190 + 100 = 290. Six switches end at y = 470, above the input field at 530; a
    // fourth row would start at 490 and overlap it.
    const Place place = At(56 + i % 2 * 492, 190 + i / 2 * 100, kToggleWidth, kToggleHeight);
    screen->switches.push_back({ui::AddToggle(page, place, text), value});
  }

  screen->shelvesCountToOpenField = ui::AddTextInput(page, At(40, 530, 420, 120), "How many");
  screen->shelvesCountToOpenField->wholeNumberOnly = true;
  screen->openShelvesAcceptButton =
      ui::AddButton(page, Hue::Yellow, At(490, 525, 550, 130), "Complete shelves");

  AddLine(page, "Open sets", At(40, 690, 800, 70), ui::kGold);
  screen->togglesSpot = AddScrollGrid(page, At(40, 770, 1000, 950), 2, kToggleHeight);
  // The screen gets a builder and a spot for the rows instead of finished toggles.
  screen->toggleTemplate = {"Set", BuildSetToggle};
  screen->accepButton = ui::AddButton(page, Hue::Green, At(560, 1750, 480, 140), "Apply sets");
  ui::AddButton(page, Hue::Blue, At(40, 1750, 480, 140), "Snapshots")
      ->OnClick.Subscribe(screen, &DebugScreen::OpenSaveKeeper);
  return screen;
}

void BuildDevTools(Node* root) {
  GameDebug* consoleSwitch = root->Add<GameDebug>();
  consoleSwitch->console = root->Add<LogConsole>();

  // Down the left edge, clear of the game's own buttons.
  Node* canvas = Canvas::AddToScreen(root, kCheatsOrder)->node();
  ui::AddLabel(canvas, "", At(8, 500, 110, 60), 48, ui::kLeaf)->node()->Add<FPS>();
  Button* cheats = ui::AddButton(canvas, Hue::Purple, At(8, 570, 110, 80), "DEV");
  ui::AddButton(canvas, Hue::Grey, At(8, 660, 110, 80), "LOG")
      ->OnClick.Subscribe(consoleSwitch, &GameDebug::Switch);
  // The page is added to the canvas after the counter and both buttons, so it follows them among
  // the children.
  MakeCallButton(cheats, AddCheatPage(canvas), false);
}

}  // namespace

void InstallDevTools() {
  // Called in every run; what follows the check below is for development runs only.
  RuntimeDebugMenu::AutoCreate();
  if (!Service<Application>().isDevelopmentRun) return;
  Service<SaveKeeper::Source>().look = SaveKeeperTemplate();
  Scene::Current().KeepOnReload(Instantiate({"[Developer tools]", BuildDevTools}));
}

}  // namespace eggshelf
