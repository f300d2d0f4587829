/*
 * Builds the screens that follow a finished level: the toy's reveal, the shelves with their
 * arrows, a newly opened wall and the progress towards the next set. Texts that depend on the
 * player's progress are filled in when a screen is shown or a set is unlocked, not when it is
 * built. Handlers that change a layout or a title are paired with one that restores it at the next
 * showing.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/kit/promo_box.h"
#include "content/ui/offers.h"
#include "content/ui/party.h"
#include "content/ui/screens/screens.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/scene/world.h"
#include "engine/ui/interface_tweens.h"
#include "game/collection/model_set.h"
#include "game/save/game_stash.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/finish/collection_progress_screen.h"
#include "game/screens/finish/finish_screen.h"
#include "game/screens/finish/open_shelf_keeper_screen.h"
#include "game/screens/finish/shelves_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "kit/promo/cross_promo.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {
namespace {

constexpr Place kCaptionPlace{anchor::kBottom, {0, 250}, {1080, 500}};
constexpr Place kNamePlace{anchor::kBottom, {0, 385}, {660, 120}};
constexpr Vec2 kEggFocus{0, 70};

// Looks for the played toy by name in the chosen set and reads the title from its model. The
// result is empty when no toy has been played or the set has none of that name.
std::string TitleOfPlayedToy() {
  const auto& played = GameStash::Get().currentModelInfo;
  for (const ToyLook& toy : ChosenSetLook().toys) {
    if (played && toy.name == played->Name()) {
      return Asset<Model>(toy.model)->properties.Text("title");
    }
  }
  return {};
}

Button* AddGoOnButton(Node* parent, const Place& place, const std::string& text,
                      const std::string& icon) {
  Button* button = ui::AddButton(parent, Hue::Green, place, text, icon);
  // Relies on the button's face having a child named \"icon_\" and the icon; \"play\", for
  // example, is sought as \"icon_play\".
  ui::Breathe(button->face->Find("icon_" + icon), 0.14f);
  return button;
}

/// The bar with its percentage, and the gift at its end.
void AddProgressBar(CollectionProgressScreen* screen) {
  Node* box = ui::AddBox(screen->node(), "Progress", {anchor::kBottom, {-20, 400}, {720, 110}});
  screen->ingredientProgressRT = box;
  // The screen has no field for the bar, so the OnFill handler below holds the reference and
  // passes the share straight on.
  const Ref<Image> fill = ui::AddBar(box, {.size = {720, 110}});
  screen->openProgressText = ui::AddLabel(box, "", {.position = {0, 4}, .size = {300, 96}}, 80);
  ui::AddIcon(box, "gift", {anchor::kRight, {-10, 12}, {180, 180}});
  screen->OnFill.Subscribe(screen, [fill](float share) { fill->fillAmount = share; });
}

/// The promotion takes the lower left corner, and the caption makes way while it is there.
void AddPromotion(Node* screen, RectTransform* caption) {
  constexpr float kMargin = 20;
  constexpr float kNarrowScale = 0.72f;
  constexpr float kSeconds = 0.25f;
  // The middle of the box lies half its size plus 20 from the corner, which leaves a margin of 20
  // on both sides.
  const Node* promotion = AddPromoBox(screen, anchor::kBottomLeft, kPromoBoxSize / 2.f + kMargin);
  // Read once, before anything moves the caption. Read at the time of the move, it could already
  // include an earlier shift, and the caption would wander further each time.
  const Vec2 home = caption->anchoredPosition();
  // Undoes the shift and the scale from an earlier showing, so the caption starts in full size
  // when no promotion comes.
  ui::WhenShown(screen, [=] {
    caption->SetAnchoredPosition(home);
    caption->node()->SetLocalScale(1);
  });
  ui::WhenShown(promotion->Get<CrossPromo>()->promoRect->node(), [=] {
    // Half of what the box and its margin take up: this puts the middle of the caption in the
    // middle of the width that is left.
    tween::AnchoredMove(caption, home + Vec2{(kPromoBoxSize.x + kMargin) / 2, 0}, kSeconds);
    // Brings the caption's width of 1080 down to 777.6.
    tween::Scale(caption->node(), kNarrowScale, kSeconds);
  });
}

}  // namespace

Node* AddFinishScreen(Node* canvas) {
  auto* screen = ui::AddScreen<FinishScreen>(canvas, "Finish");
  Node* root = screen->node();
  ui::AddSky(root, ui::kSunnySky, {0, 40});
  ui::AddBunting(root);
  ui::AddBalloons(root);
  ui::AddTitle(root, Hue::Red, "@finish_title");

  // Holds both the name plate and the call to tap, so that AddPromotion can move them as one.
  RectTransform* caption = RectTransform::AddChild(root, "Caption", kCaptionPlace);
  const Ref<Text> name = ui::AddNamePlate(caption->node(), kNamePlace);
  Node* plate = name->node()->parent();
  ui::SpringIn(plate, 0.35f);
  screen->starImage = ui::AddIcon(plate, "star", {anchor::kLeft, {-14, 8}, {160, 160}});
  ui::AddTapToContinue(caption->node());
  const Ref<ParticleSystem> confetti = ui::AddConfettiCannons(root);
  ui::WhenShown(root, [name, confetti] {
    // Set at every showing, since another toy may have been played since the last one.
    name->text = TitleOfPlayedToy();
    confetti->Play();
  });

  screen->pointerDetecter = ui::AddTapArea(root);
  AddPromotion(root, caption);
  return root;
}

Node* AddShelvesScreen(Node* canvas) {
  auto* screen = ui::AddScreen<ShelvesScreen>(canvas, "Shelves");
  screen->acceptButton = AddGoOnButton(screen->node(), ui::kMainButtonPlace, "@next_egg", "play");
  ui::SpringIn(screen->acceptButton->node());
  return screen->node();
}

Node* AddShelvesTransitWidget(Node* canvas) {
  auto* widget = ui::AddScreen<ShelvesTransitWidget>(canvas, "Wall arrows");
  Node* root = widget->node();
  // The arrows and the first button point take their height from the main button and follow when
  // it is moved.
  const float low = ui::kMainButtonPlace.position.y;
  widget->leftButton =
      ui::AddRoundButton(root, Hue::Blue, {anchor::kBottomLeft, {115, low}, {170, 170}}, "left");
  widget->rightButton =
      ui::AddRoundButton(root, Hue::Blue, {anchor::kBottomRight, {-115, low}, {170, 170}}, "right");
  // These two boxes hold no picture; they only mark places for the widget.
  widget->finishScreenButtonPoint = ui::AddBox(root, "After a level", {anchor::kBottom, {0, low}});
  widget->teamScreenButtonPoint = ui::AddBox(root, "Team building", {anchor::kBottom, {0, 130}});
  return root;
}

Node* AddOpenShelfKeeperScreen(Node* canvas) {
  auto* screen = ui::AddScreen<OpenShelfKeeperScreen>(canvas, "New wall");
  Node* root = screen->node();
  ui::AddSky(root, ui::kBerrySky, {0, 90});
  ui::AddBunting(root);
  ui::AddBalloons(root);
  ui::AddTitle(root, Hue::Purple, "@new_room_title");

  screen->viewImage = ui::AddImage(root, "rounded", ui::Square(720, {0, 90}));
  // The frame is 110 larger than the picture, so it reaches 55 beyond it on every side.
  ui::AddImage(screen->viewImage->node(), "picture_frame", ui::Square(830));
  screen->unlockTransform = ui::AddImage(root, "round_green", ui::Square(230, {340, -230}))->node();
  ui::AddIcon(screen->unlockTransform, "unlocked", ui::Square(150, {0, 14}));
  screen->titleText = ui::AddLabel(root, "", {anchor::kBottom, {0, 500}, {620, 140}}, 104);
  // Shares the node of the title label; the screen is given both, and the label starts out empty.
  screen->localizationTitle = screen->titleText->node()->Add<LocalizationText>();
  screen->acceptButton = AddGoOnButton(root, ui::kMainButtonPlace, "@go_in", "play");
  const Ref<ParticleSystem> confetti = ui::AddConfettiCannons(root);
  ui::WhenShown(root, [confetti] { confetti->Play(); });
  return root;
}

Node* AddCollectionProgressScreen(Node* canvas) {
  auto* screen = ui::AddScreen<CollectionProgressScreen>(canvas, "Collection progress");
  Node* root = screen->node();
  ui::AddSky(root, ui::kMintSky, kEggFocus);
  screen->shine = ui::AddShine(root, ui::Square(1700, kEggFocus));
  ui::AddBunting(root);
  screen->eggScale = 38;
  // The focus of {0, 70} becomes {0, 7} here, at a depth of -45. Glow, shine and egg all derive
  // from kEggFocus and have to move together.
  screen->eggPlaneOffset = {kEggFocus / 10.f, -45};

  screen->ingredientInfoRT = ui::AddTitle(root, Hue::Blue, "@next_set_title");
  AddProgressBar(screen);
  screen->tapToContinueText = ui::AddTapToContinue(root);
  screen->pointerDetecter = ui::AddTapArea(root);
  screen->okButton =
      AddGoOnButton(root, {anchor::kBottom, {0, 180}, {520, 190}}, "@claim", "check");
  screen->adsMediator = ui::AddOffer(root, ui::kOfferPlace, "@claim");

  const Ref<Text> setName = ui::AddNamePlate(root, {anchor::kBottom, {0, 505}, {700, 120}});
  const Ref<Node> plate = setName->node()->parent();
  ui::SpringIn(plate);
  // Depends on AddTitle having put a LocalizationText somewhere below the node it returns.
  const Ref<LocalizationText> title = screen->ingredientInfoRT->GetInChildren<LocalizationText>();
  const Ref<ParticleSystem> confetti = ui::AddConfettiCannons(root);
  // An unlock leaves the plate visible and the title changed, so each showing first puts both
  // back.
  ui::WhenShown(root, [plate, title] {
    plate->SetActive(false);
    title->SetKey("next_set_title");
  });
  screen->OnUnlock.Subscribe(screen, [=] {
    title->SetKey("new_set_title");
    // The name is written before the plate is activated, so the plate springs in with the right
    // words. A target set must be present when OnUnlock fires, as it is used without a check.
    setName->text = Service<Catalogue>().LookOf(screen->targetSet()->setType).name;
    plate->SetActive(true);
    confetti->Play();
  });
  return root;
}

}  // namespace eggshelf
