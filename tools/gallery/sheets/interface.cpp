/*
 * Photographs one living interface step by step, so the order of calls matters: each step starts
 * from the screens that the last one left. SetStage builds the world and the save, AddPhase then
 * goes through the phases with their tutorials, and the settings, messages and rating follow. Last
 * comes a sampler of the kit's controls, laid over the same screens.
 */
#include "content/ui/interface.h"

#include "content/models/model_nodes.h"
#include "content/ui/forms.h"
#include "content/ui/offers.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/ads/popup_message.h"
#include "game/save/player_data.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/settings/settings_screen.h"
#include "game/screens/settings/widget_rate_us.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"
#include "game/screens/widgets/level_progress_widget.h"

namespace eggshelf {
namespace {

constexpr const char* kToy = "toys/heroes";

template <class T>
T* Element() {
  return UIScreens::Instance().GetElement<T>();
}

// Gives the interface something to stand before, and a save with enough in it to show. The save is
// filled before the interface is created, so its elements find these values from the start.
void SetStage() {
  Node* stage = CreateNode("Stage");
  // Five units back and looking along z, towards the toy at the origin.
  stage->AddChild("Camera", {0, 1, -5})->Add<Camera>()->isMain = true;
  stage->Add<Backdrop>();
  AddModel(stage, kToy);
  Text::AddToWorld(stage->AddChild("Name", {0, -0.3f, 0}), "Text in the world", 0.25f, {3, 1});

  PlayerData& player = PlayerData::Instance();
  player.money.Value = 1250;
  player.wasFirstWinFight.Value = player.fightWarningData.Value.isNeedToShow = true;
  player.items.Value.resize(5);
  Instantiate(InterfaceTemplate());
}

void BuildSampler(Node* root) {
  RectTransform::Of(root)->Stretch();
  ui::AddDim(root);
  ui::AddShine(root, ui::Square(900, {0, 400}));
  ui::AddRibbon(root, Hue::Red, {anchor::kTop, {0, -150}, {900, 190}}, "Amazing!");
  AddModel(root, kToy);
  // AddModel has just put the toy last among the children. Read it here, before the bar and the
  // panel are added behind it.
  Node* toy = root->children().back();
  // The negative z brings the toy out of the plane of the canvas, towards the viewer.
  toy->SetLocalPosition({0, 170, -400});
  // The canvas measures in pixels, so a toy modelled in units has to be blown up.
  toy->SetLocalScale(240);
  // Models can consist of several nodes, and all of them have to be on the interface's layer.
  toy->SetLayerRecursively(Layer::UI);
  Image* bar = ui::AddBar(root, {.position = {0, 190}, .size = {600, 80}});
  bar->fillAmount = 0.65f;
  // AddBar returns the fill; its parent is the bar as a whole.
  bar->node()->parent()->Add<Foreground>();

  Node* panel = ui::AddPanel(root, {.position = {0, -170}, .size = {980, 580}});
  ScrollView* row = ui::AddScrollRow(panel, {anchor::kTop, {0, -130}, {880, 160}}, 16);
  for (const Hue hue : {Hue::Green, Hue::Blue, Hue::Red, Hue::Purple}) {
    // Buttons go into the content node, which is what scrolls, and not into the row itself.
    ui::AddButton(row->content->node(), hue, {.size = {250, 150}}, "Play");
  }
  // The label has letters and a sign beyond ASCII, so that a font lacking them shows it.
  ui::AddToggle(panel, {.position = {-240, -10}, .size = {400, 110}}, "Größe ✓")->SetOn(true);
  ui::AddTextInput(panel, {.position = {230, -10}, .size = {400, 110}}, "Level");
  ui::AddSlider(panel, {.position = {0, -160}, .size = {800, 100}})->SetValue(0.4f);
  ui::AddOffer(root, ui::kOfferPlace, "Keep it!")->ShowOffer("sample");
}

template <class Overlay>
void AddPhase(ContactSheet& sheet, TypeScreen screen, int step, float seconds) {
  UIScreens::Instance().GoToScreen(screen);
  Element<LevelProgressWidget>()->UpdateWidget(step);
  Element<TutorialsScreen>()->ShowTutorial<Overlay>(false);
  RunWorld(seconds / 2);
  Element<ChoicePhaseScreen>()->ShowButton();
  Element<StickerPhaseScreen>()->ShowButton();
  Element<LocationPhaseScreen>()->ShowButton();
  RunWorld(seconds / 2);
  sheet.AddScreen();
  // Otherwise this tutorial would still lie over the next phase.
  Element<TutorialsScreen>()->Hide(true);
}

}  // namespace

void DrawInterface(Gallery& gallery) {
  using enum TypeScreen;
  ContactSheet sheet(6, {405, 720});
  SetStage();

  // The widget has to know its number of steps before AddPhase moves it along.
  Element<LevelProgressWidget>()->InitializeWidget(7, 0);
  AddPhase<ChoiceTutorialScreen>(sheet, CHOICE_PHASE_SCREEN, 0, 1.6f);
  AddPhase<FoilTutorialScreen>(sheet, FOIL_PHASE_SCREEN, 1, 1.3f);
  AddPhase<CrashTutorialScreen>(sheet, CRASH_PHASE_SCREEN, 2, 2.4f);
  AddPhase<CapsuleTutorialScreen>(sheet, CAPSULE_PHASE_SCREEN, 3, 1.6f);
  AddPhase<TapTutorialScreen>(sheet, LINK_PHASE_SCREEN, 4, 0.75f);
  AddPhase<StickerTutorialScreen>(sheet, STICKER_PHASE_SCREEN, 5, 1.6f);
  AddPhase<LocationTutorialScreen>(sheet, LOCATION_LINK_SCREEN, 7, 1.6f);

  UIScreens::Instance().GoToScreen(CHOICE_PHASE_SCREEN);
  Element<SettingsScreen>()->ShowSettings();
  sheet.AddScreenAfter(1);
  // The settings would otherwise cover the hand's tutorial in the next picture.
  Element<SettingsScreen>()->HideSettings();
  Element<ChoicePhaseScreen>()->LaunchHandTeamCombineTutorial();
  sheet.AddScreenAfter(1.2f);

  // Clears away the phase's screen, so that the message stands alone.
  UIScreens::Instance().GoToScreen(NONE);
  Element<PopupMessage>()->ShowMessage();
  sheet.AddScreenAfter(1);
  Element<WidgetRateUs>()->Show(false);
  Element<WidgetRateUs>()->SetRate(4);
  sheet.AddScreenAfter(2);
  Element<WidgetRateUs>()->Hide(false);
  // Hung below the node of the screens, so that it gets their canvas.
  Instantiate({"Sampler", BuildSampler}, UIScreens::Instance().node());
  sheet.AddScreenAfter(3.5f);
  sheet.Save(gallery, "interface");
}

}  // namespace eggshelf
