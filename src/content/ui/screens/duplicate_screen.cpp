/*
 * Builds the choice between an old toy and its new duplicate: two cards side by side, a mark for
 * the chosen one, the coins earned and a button to confirm. The cards report through their
 * ChoicePanel, and the screen and its SelectPanel share the group on the new card's tag.
 */
#include "content/ui/party.h"
#include "content/ui/screens/screens.h"
#include "game/feedback/sound.h"
#include "game/phases/duplicate/duplicate_choice_screen.h"
#include "game/screens/controls/choice_panel.h"
#include "game/screens/controls/select_panel.h"

namespace eggshelf {
namespace {

/// The toys stand in the world and are seen through the cards.
constexpr Vec2 kCardSize{506, 926};
// Half a card is 253 wide, so this leaves 10 between the card and the middle, and 20 between the
// two cards.
constexpr Vec2 kRightCard{263, -88};

/// Gives the tag on its top edge.
Node* AddCard(Node* screen, float side, Hue hue, Color color, const std::string& text) {
  // A side of -1 mirrors the place to {-263, -88}; the height stays the same for both.
  const Place place{.position = kRightCard * Vec2{side, 1}, .size = kCardSize};
  Node* card = ui::AddImage(screen, "frame", place, color)->node();
  card->Add<ChoicePanel>();
  // AddRibbon gives the label, whose parent is the ribbon itself.
  Node* tag = ui::AddRibbon(card, hue, {anchor::kTop, {0, 20}, {400, 140}}, text)->node()->parent();
  tag->Add<Foreground>();
  return tag;
}

}  // namespace

Node* AddDuplicateChoiceScreen(Node* canvas) {
  auto* screen = ui::AddScreen<DuplicateChoiceScreen>(canvas, "Duplicate choice");
  Node* root = screen->node();
  ui::AddBunting(root);
  ui::AddTitle(root, Hue::Purple, "@duplicate_title");
  ui::AddLabel(root, "@duplicate_question", {anchor::kTop, {0, -430}, {900, 100}}, 76);
  AddCard(root, -1, Hue::Blue, Rgb(0x8fd0ff), "@duplicate_old");
  // The group sits on the tag, not on the card, so fading it leaves the frame as it is. The old
  // card's tag is not kept.
  screen->newPanelGroup =
      AddCard(root, 1, Hue::Red, Rgb(0xffa3b8), "@duplicate_new")->Add<CanvasGroup>();
  screen->OnPanelChoose.Subscribe(screen, [](ChoicePanel*) { Sound::Instance().GrabPart(true); });

  // Its picture has a tick below the frame; the pivot is the frame's middle.
  Image* mark = ui::AddImage(root, "choice_mark", {.size = {540, 1020}});
  // Of the 1020 in height, 540 lie below the pivot and 480 above. Placing the mark at a card's
  // position thus centres the frame on the card, with the tick hanging below.
  mark->rectTransform()->SetPivot({0.5f, 540.f / 1020});
  screen->selectPanel = mark->node()->Add<SelectPanel>();
  screen->selectPanel->newPanelGroup = screen->newPanelGroup;

  screen->recucleInfoRT = ui::AddBox(root, "Earned", {});
  // The coin and the amount are children of this box and spring in with it.
  ui::SpringIn(screen->recucleInfoRT);
  ui::AddIcon(screen->recucleInfoRT, "coin", ui::Square(230, {0, 90}));
  screen->recycledMoneyText = ui::AddLabel(
      screen->recucleInfoRT, "", {.position = {0, -100}, .size = {420, 150}}, 130, ui::kGold);
  screen->okButton = ui::AddButton(root, Hue::Green, ui::kMainButtonPlace, "@done", "check");
  return root;
}

}  // namespace eggshelf
