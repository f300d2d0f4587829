/*
 * Builds one screen for each phase of opening an egg, from a shared base with a plate at the top
 * that shows a picture and a short instruction. Phases whose look varies with the set get a
 * VariantBanner on that plate, and the others a fixed icon. Buttons, hints and sliders are then
 * added as the phase needs them.
 */
#include "content/ui/forms.h"
#include "content/ui/hint_hand.h"
#include "content/ui/offers.h"
#include "content/ui/screens/screens.h"
#include "content/ui/variant_banner.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "game/phases/foil/smooth_slider.h"
#include "game/screens/controls/pulse.h"
#include "game/screens/phases/choice_phase_screen.h"

namespace eggshelf {
namespace {

using AdButtonType = AdButtonSticker::AdButtonType;

constexpr Place kInfoPlace{anchor::kTop, {20, -285}, {620, 96}};
constexpr Place kTeamPlace{anchor::kBottomLeft, {145, 180}, {210, 210}};
constexpr Place kWheelPlace{anchor::kBottomRight, {-145, 180}, {210, 210}};
/// Above the sticker tray.
constexpr Place kStickersDonePlace{anchor::kBottomRight, {-135, 650}, {200, 200}};

/// A screen that says in a picture and a few words what is to be done.
template <class Screen>
Screen* AddPhaseScreen(Node* canvas, const std::string& name, const std::string& sprite,
                       const std::string& text) {
  Screen* screen = ui::AddScreen<Screen>(canvas, name + " phase screen");
  screen->infoPanel = ui::AddPlate(screen->node(), kInfoPlace);
  ui::AddImage(screen->infoPanel, sprite, {anchor::kLeft, {30, 4}, {140, 140}});
  ui::AddLabel(screen->infoPanel, text, {anchor::kCenter, {38, 4}, {470, 80}}, 62);
  return screen;
}

// Derives the names from two words: \"choice\" and \"egg\" give the sprite \"icon_egg\" and the
// text \"@phase_choice\". The number of arguments tells this overload from the one above.
template <class Screen>
Screen* AddPhaseScreen(Node* canvas, const std::string& name, const std::string& icon) {
  return AddPhaseScreen<Screen>(canvas, name, "icon_" + icon, "@phase_" + name);
}

/// For a step whose variants each have a picture and words of their own.
template <class Screen>
Node* AddVariantScreen(Node* canvas, const std::string& name, std::string SetLook::*variant) {
  // The standard variant fills the plate at first: for \"foil\" that is the picture
  // \"variants#foil_Standart\" and the text \"@phase_foil_Standart\". Both must exist under these
  // names.
  const std::string standard = name + "_Standart";
  Screen* screen =
      AddPhaseScreen<Screen>(canvas, name, "variants#" + standard, "@phase_" + standard);
  // The word `template` is required because the type of infoPanel depends on Screen.
  VariantBanner* banner = screen->infoPanel->template Add<VariantBanner>();
  banner->step = name;
  // A pointer to a member and not a value, so the banner can read the variant from whichever
  // SetLook applies at the time.
  banner->variant = variant;
  return screen->node();
}

Node* AddPointingHand(Node* screen, const Place& button, float tilt) {
  // Takes the button's anchor and sits 30 above its middle, so the hand follows when the button's
  // place is changed.
  Node* hand = ui::AddTappingHand(screen, {button.anchor, button.position + Vec2{0, 30}}, tilt);
  hand->SetActive(false);
  return hand;
}

void AddFoilSliders(Node* screen) {
  using enum SmoothSlider::SliderType;
  float height = 500;
  // The first pair spells out its type and the other two take it from there, so one entry has to
  // keep it. The rows come at heights of 500, 420 and 340.
  for (const auto& [type, most] : {std::pair{Smooth, 900.f}, {Limit, 0.02f}, {Inercia, 1.f}}) {
    Slider* slider = ui::AddSlider(screen, {anchor::kBottom, {-90, height}, {620, 60}});
    // The ranges differ widely, from 0.02 to 900, so each slider gets its own upper end.
    slider->maxValue = most;
    auto* tuner = slider->node()->Add<SmoothSlider>();
    tuner->sliderType = type;
    tuner->slider = slider;
    tuner->text = ui::AddLabel(screen, "", {anchor::kBottom, {350, height}, {200, 60}}, 48);
    height -= 80;
  }
}

}  // namespace

Node* AddChoicePhaseScreen(Node* canvas) {
  auto* screen = AddPhaseScreen<ChoicePhaseScreen>(canvas, "choice", "egg");
  Node* root = screen->node();
  screen->acceptButton = ui::AddButton(root, Hue::Green, ui::kMainButtonPlace, "@open_egg", "play");
  ui::AddAdBadge(screen->acceptButton, AdButtonType::ChooseEggButton);
  screen->teamButton = ui::AddRoundButton(root, Hue::Red, kTeamPlace, "swords");
  screen->teamButtonNewWarning = ui::AddBadge(screen->teamButton->face);
  screen->teamButtonNewWarning->Add<Pulse>();
  screen->wheelButton = ui::AddRoundButton(root, Hue::Purple, kWheelPlace, "wheel");
  // Connected here by hand, whereas the accept and team buttons are merely handed to the screen.
  screen->wheelButton->OnClick.Subscribe(screen, &ChoicePhaseScreen::OnWheelButtonClickHandler);

  screen->hideBackGroup = ui::AddDim(root)->node()->Add<CanvasGroup>();
  // The dimming and both hands start out inactive, so the screen opens without a tutorial.
  screen->hideBackGroup->node()->SetActive(false);
  screen->handTeamTutorial = AddPointingHand(root, kTeamPlace, 130);
  // The tilt of 230 is 360 less 130, which mirrors the hand at the team button on the other side.
  screen->handFortuneTutorial = AddPointingHand(root, kWheelPlace, 230);
  return root;
}

Node* AddFoilPhaseScreen(Node* canvas) {
  Node* screen = AddVariantScreen<FoilPhaseScreen>(canvas, "foil", &SetLook::foil);
  // Tested once, while the screen is being built; in other runs the sliders do not exist at all.
  if (Service<Application>().isDevelopmentRun) AddFoilSliders(screen);
  return screen;
}

Node* AddCrashPhaseScreen(Node* canvas) {
  // The name and the member must belong to the same phase: one chooses the standard picture and
  // words, the other the variant.
  return AddVariantScreen<CrashPhaseScreen>(canvas, "crash", &SetLook::crash);
}

Node* AddCapsulePhaseScreen(Node* canvas) {
  return AddVariantScreen<CapsulePhaseScreen>(canvas, "capsule", &SetLook::capsule);
}

Node* AddLinkPhaseScreen(Node* canvas) {
  return AddPhaseScreen<LinkPhaseScreen>(canvas, "link", "puzzle")->node();
}

Node* AddStickerPhaseScreen(Node* canvas) {
  auto* screen = AddPhaseScreen<StickerPhaseScreen>(canvas, "sticker", "sticker");
  // Sits higher than the main button's usual place, to leave the tray below it free.
  screen->nextButton = ui::AddRoundButton(screen->node(), Hue::Green, kStickersDonePlace, "check");
  ui::AddAdBadge(screen->nextButton, AdButtonType::StickerPhaseAcceptButton);
  return screen->node();
}

Node* AddLocationPhaseScreen(Node* canvas) {
  auto* screen = AddPhaseScreen<LocationPhaseScreen>(canvas, "location", "house");
  screen->nextButton =
      ui::AddButton(screen->node(), Hue::Green, ui::kMainButtonPlace, "@done", "check");
  return screen->node();
}

}  // namespace eggshelf
