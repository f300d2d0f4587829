#include "content/ui/party.h"
#include "content/ui/screens/screens.h"
#include "game/feedback/sound.h"
#include "game/phases/duplicate/duplicate_choice_screen.h"
#include "game/screens/controls/choice_panel.h"
#include "game/screens/controls/select_panel.h"

namespace eggshelf {
namespace {

/// The toys stand in the world and are seen through the cards.
constexpr Vec2 kCardSize{500, 700};
constexpr float kCardX = 262;

/// Gives the tag on its top edge.
Node* AddCard(Node* screen, float x, Hue hue, const std::string& text) {
  Node* card = ui::AddImage(screen, "frame", {.position = {x, 0}, .size = kCardSize},
                            WithAlpha(kWhite, 0.85f))
                   ->node();
  card->Add<ChoicePanel>();
  Node* tag = ui::AddRibbon(card, hue, {anchor::kTop, {0, 20}, {400, 140}}, text)->node()->parent();
  tag->Add<Foreground>();
  return tag;
}

}  // namespace

Node* AddDuplicateChoiceScreen(Node* canvas) {
  auto* screen = ui::AddScreen<DuplicateChoiceScreen>(canvas, "Duplicate choice");
  Node* root = screen->node();
  ui::AddTitle(root, Hue::Purple, "@duplicate_title");
  ui::AddLabel(root, "@duplicate_question", {anchor::kTop, {0, -440}, {900, 100}}, 76);
  AddCard(root, -kCardX, Hue::Blue, "@duplicate_old");
  screen->newPanelGroup = AddCard(root, kCardX, Hue::Red, "@duplicate_new")->Add<CanvasGroup>();
  screen->OnPanelChoose.Subscribe(screen, [](ChoicePanel*) { Sound::Instance().GrabPart(true); });

  // Its picture has a tick below the frame; the pivot is the frame's middle.
  Image* mark = ui::AddImage(root, "choice_mark", {.size = {540, 800}});
  mark->rectTransform()->SetPivot({0.5f, 430.f / 800});
  screen->selectPanel = mark->node()->Add<SelectPanel>();
  screen->selectPanel->newPanelGroup = screen->newPanelGroup;

  screen->recucleInfoRT = ui::AddBox(root, "Earned", {});
  ui::SpringIn(screen->recucleInfoRT);
  ui::AddIcon(screen->recucleInfoRT, "coin", ui::Square(230, {0, 90}));
  screen->recycledMoneyText = ui::AddLabel(
      screen->recucleInfoRT, "", {.position = {0, -100}, .size = {420, 150}}, 130, ui::kGold);
  screen->okButton = ui::AddButton(root, Hue::Green, ui::kMainButtonPlace, "@done", "check");
  return root;
}

}  // namespace eggshelf
