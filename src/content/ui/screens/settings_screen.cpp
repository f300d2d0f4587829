/*
 * Builds the settings screen and the rating dialog from nodes, and hands their controls to the
 * `SettingsScreen` and `WidgetRateUs` components. Both dialogs draw their frame through
 * `AddTitledPanel`. The settings root holds the gear button and, beside it, a sheet with the
 * switches, so the gear and the sheet can be shown apart. The settings root is returned inactive,
 * and its sheet is inactive and transparent as well, so showing the sheet takes all three changes.
 */
#include "game/screens/settings/settings_screen.h"

#include "content/ui/kit.h"
#include "content/ui/screens/screens.h"
#include "engine/ui/layout.h"
#include "game/screens/controls/action_buttons.h"
#include "game/screens/controls/custom_button.h"
#include "game/screens/settings/settings_switches.h"
#include "game/screens/settings/widget_rate_us.h"
#include "kit/qk_manager.h"

namespace eggshelf {
namespace {

constexpr Vec2 kRowSize{720, 150};
constexpr Vec2 kTrackSize{230, 116};
// The bead is 88 wide, so at 56 from the middle its edge reaches 100, which leaves 15 before the
// end of the 230 wide track.
constexpr float kKnobTravel = 56;
// The star row is centred by the literal 2 in `AddWidgetRateUs`, the middle index of five, so both
// change together.
constexpr int kStars = 5;
/// Under the wallet. Taps in the other corner count towards the diagnostics menu.
constexpr Place kGearPlace{anchor::kTopRight, {-100, -205}, {150, 150}};

/// The whole row is the switch, so that it is hard to miss.
template <class Switch>
void AddSwitch(Node* list, const std::string& name, const std::string& icon, const char* disc) {
  // `name` serves twice: "music" names the node "music switch" and picks the text
  // "@settings_music", so a new switch needs a text under its own key.
  Node* row = ui::AddImage(list, "tile", {.size = kRowSize})->node();
  row->name = name + " switch";
  row->Add<Button>();
  Node* sign = ui::AddImage(row, disc, {anchor::kLeft, {84, -5}, {120, 120}})->node();
  ui::AddIcon(sign, icon, ui::Square(72, {0, 6}));
  Text* label =
      ui::AddLabel(row, "@settings_" + name, {anchor::kLeft, {310, -4}, {290, 80}}, 60, ui::kInk);
  label->outlineWidth = 0;
  label->alignment = anchor::kLeft;

  Node* track = ui::AddImage(row, "switch_on", {anchor::kRight, {-138, -4}, kTrackSize})->node();
  Switch* toggle = row->Add<Switch>();
  // The same size as the "on" track and added after it, so it covers that track wherever it is
  // shown.
  toggle->ImageOff = ui::AddImage(track, "switch_off", {.size = kTrackSize});
  // Two empty marks, 56 to either side of the track's middle, give the bead's two resting places.
  toggle->circleOn = RectTransform::AddChild(track, "On", {.position = {kKnobTravel, 0}});
  toggle->circleOff = RectTransform::AddChild(track, "Off", {.position = {-kKnobTravel, 0}});
  toggle->objectMove = ui::AddImage(track, "bead", ui::Square(88))->rectTransform();
}

Node* AddTitledPanel(Node* parent, Vec2 size, const std::string& title) {
  Node* panel = ui::AddPanel(parent, {.size = size});
  ui::AddRibbon(panel, Hue::Purple, {anchor::kTop, {0, -5}, {700, 180}}, title);
  return panel;
}

/// One of the kit's buttons, worked by a `CustomButton` in place of its own control.
CustomButton* MakeCustom(Button* look) {
  look->SetEnabled(false);
  return look->node()->Add<CustomButton>();
}

}  // namespace

Node* AddSettingsScreen(Node* canvas) {
  Node* root = RectTransform::AddCover(canvas, "Settings")->node();
  root->SetActive(false);
  SettingsScreen* screen = root->Add<SettingsScreen>();
  screen->settingsButton = ui::AddRoundButton(root, Hue::Blue, kGearPlace, "gear");
  // The gear has a group of its own, so it can fade without the sheet.
  screen->groupButton = screen->settingsButton->node()->Add<CanvasGroup>();

  screen->group = ui::AddGroup(root, "Panel");
  screen->group->alpha = 0;
  Node* sheet = screen->group->node();
  sheet->SetActive(false);
  sheet->Add<Foreground>();
  ui::AddDim(sheet);
  Node* panel = AddTitledPanel(sheet, {860, 920}, "@settings_title");
  Node* list = ui::AddBox(panel, "Switches", {anchor::kCenter, {0, 15}, {720, 660}});
  // The rows are given no position, as the layout stacks them: four rows of 150 take 600 of the
  // box's 660.
  screen->verticalLayoutGroup = list->Add<VerticalLayout>();
  AddSwitch<MusicBottonSettings>(list, "music", "music", "round_red");
  AddSwitch<SoundBottonSettings>(list, "sound", "sound", "round_blue");
  AddSwitch<VibrationBottonSettings>(list, "vibration", "vibration", "round_yellow");
  AddSwitch<GdprButton>(list, "consent", "shield", "round_purple");

  screen->exitSettingsButton =
      ui::AddButton(panel, Hue::Green, {anchor::kBottom, {0, 10}, {380, 170}}, "", "check");
  // Without a support address there is no help button. With one, it takes the gear's corner, and
  // as part of the sheet it comes and goes with it.
  if (!QKManager::Instance().config.supportUrl.empty()) {
    Button* help = ui::AddRoundButton(sheet, Hue::Blue, kGearPlace, "help");
    help->node()->Add<SupportButton>();
  }
  return root;
}

Node* AddWidgetRateUs(Node* canvas) {
  auto* widget = ui::AddScreen<WidgetRateUs>(canvas, "Rate us");
  widget->node()->Add<Foreground>();
  ui::AddDim(widget->node());
  widget->centerPart = ui::AddBox(widget->node(), "Body", ui::Square(900));

  Node* panel = AddTitledPanel(widget->centerPart, {900, 860}, "@rate_title");
  widget->rewardPanelRT = panel;
  widget->logoRT = ui::AddIcon(panel, "egg", ui::Square(250, {0, 190}))->node();
  widget->logoTextRT =
      ui::AddLabel(panel, "@rate_question", {anchor::kCenter, {0, 0}, {760, 90}})->node();
  for (int i = 0; i < kStars; ++i) {
    // Five stars, 156 apart, stand at -312, -156, 0, 156 and 312. The full star is a child of the
    // empty one and covers it.
    Node* star = ui::AddIcon(panel, "star_empty", ui::Square(150, {(i - 2) * 156, -150}))->node();
    ui::AddIcon(star, "star", ui::Square(150));
    CustomButton* button = star->Add<CustomButton>();
    button->reusable = button->noShowingAnimation = true;
    // Pushed from left to right, so index 0 is the leftmost star.
    widget->stars.push_back(button);
  }
  const Place ratePlace{anchor::kBottom, {0, 30}, {420, 170}};
  // The green and the grey button share one place and one text, so swapping them looks like a
  // single button changing state.
  widget->activeButton = MakeCustom(ui::AddButton(panel, Hue::Green, ratePlace, "@rate_button"));
  widget->disableButton = MakeCustom(ui::AddButton(panel, Hue::Grey, ratePlace, "@rate_button"));
  widget->closeButton = MakeCustom(ui::AddRoundButton(
      widget->centerPart, Hue::Red, {anchor::kTopRight, {-30, -50}, {140, 140}}, "close"));

  // The heart hangs beside the panel, not in it, so it can stay in view when the panel is hidden.
  widget->thanksImageRT = ui::AddIcon(widget->centerPart, "heart", ui::Square(420))->node();
  ui::AddLabel(widget->thanksImageRT, "@rate_thanks", {anchor::kBottom, {0, -70}, {900, 140}}, 120);
  return widget->node();
}

}  // namespace eggshelf
