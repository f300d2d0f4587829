/*
 * Builds the screens around a fight: team building, the fight itself, its title, the two outcomes
 * and the wipe between scenes. They share small helpers for the buttons, the row of fights and the
 * sound on appearing. The builders make nodes and fill in the fields of each screen component, and
 * what is to happen at every showing is hung on WhenShown or SpringIn, because a screen is built
 * once but can be activated again.
 */
#include "content/feedback/sound_library.h"
#include "content/fights/ladder.h"
#include "content/ui/offers.h"
#include "content/ui/party.h"
#include "content/ui/progress_row.h"
#include "content/ui/screens/screens.h"
#include "engine/render/particle_system.h"
#include "game/feedback/sound_data.h"
#include "game/screens/controls/curtain.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/fights/fight_counter_screen.h"
#include "game/screens/fights/fight_lose_screen.h"
#include "game/screens/fights/fight_transition_screen.h"
#include "game/screens/fights/fight_win_screen.h"
#include "game/screens/fights/team_combine_screen.h"

namespace eggshelf {
namespace {

constexpr Place kClosePlace{anchor::kTopLeft, {95, -90}, {140, 140}};
// Used for both the trophy and the glow of the sky behind it, so that they stay together.
constexpr Vec2 kTrophy{0, 130};

// Serves the team screen and the fight screen, which differ here only in where the fight button
// goes.
void AddButtons(FightButtonsScreen* screen, const Place& fightPlace) {
  screen->closeButton = ui::AddRoundButton(screen->node(), Hue::Red, kClosePlace, "close");
  screen->fightButton =
      ui::AddButton(screen->node(), Hue::Green, fightPlace, "@fight_button", "swords");
  // The icon is found by name, \"icon_\" and the name given to AddButton, so a new icon has to be
  // changed in both places.
  ui::Breathe(screen->fightButton->face->Find("icon_swords"), 0.14f);
  screen->OnCloseButtonClick.Subscribe(screen, [] { SoundNamed("whoosh")->Play(); });
}

/// The fights up to the next boss, who wears the crown.
ProgressWidget* AddLadderRow(Node* parent, Vec2 fromTop, float pitch) {
  // At a pitch of 100 the plate is 560 by 120, which holds five markers of 100 with 60 to spare.
  const Vec2 size = Vec2{5.6f, 1.2f} * pitch;
  Node* plate = ui::AddPlate(parent, {anchor::kTop, fromTop, size});
  return ui::AddProgressRow(plate, {.size = size}, "crown", pitch);
}

// The name is taken by value and copied into the handler, which outlives this call; the sound is
// looked up anew at each showing.
void SoundWhenShown(Node* screen, std::string sound) {
  ui::WhenShown(screen, [sound] { SoundNamed(sound)->Play(); });
}

/// Bronze, silver and gold, each larger than the last: what makes a team stronger.
void AddStarSteps(Node* parent, Vec2 middle) {
  // Runs from -1 to 1 over three sprites, so that the middle star sits near `middle`. The sizes
  // come to 160, 200 and 240, the offsets to {-265, -20}, {-15, 0} and {235, 20}.
  int step = -1;
  for (const SpritePtr& sprite : FightStarSprites()) {
    const Place place = ui::Square(200 + 40 * step, middle + Vec2{250 * step - 15, 20 * step});
    Image* star = ui::AddIcon(parent, "star", place);
    star->sprite = sprite;
    // The delays are 0.4, 0.6 and 0.8 s. The step is raised here, in the last statement, because
    // the place above needs its value for the same star.
    ui::SpringIn(star->node(), 0.6f + 0.2f * step++);
  }
}

}  // namespace

Node* AddTeamCombineScreen(Node* canvas) {
  auto* screen = ui::AddScreen<TeamCombineScreen>(canvas, "Team");
  // It covers some shelves, but only while no toy can be taken from them.
  AddButtons(screen, {anchor::kBottom, {0, 450}, {560, 190}});
  screen->progressWidget = AddLadderRow(screen->node(), {-30, -90}, 100);
  return screen->node();
}

Node* AddFightScreen(Node* canvas) {
  auto* screen = ui::AddScreen<FightScreen>(canvas, "Fight");
  AddButtons(screen, ui::kMainButtonPlace);
  return screen->node();
}

Node* AddFightCounterScreen(Node* canvas) {
  auto* screen = ui::AddScreen<FightCounterScreen>(canvas, "Fight title");
  // Rays and title have a group each, so that they can fade and scale separately.
  screen->fightTextOutlune = ui::AddGroup(screen->node(), "Rays");
  ui::AddShine(screen->fightTextOutlune->node(), ui::Square(1200));
  screen->fightText = ui::AddGroup(screen->node(), "Title");
  ui::AddLabel(screen->fightText->node(), "@fight_title", {.size = {1000, 300}}, 200, ui::kGold);
  // Grows from nothing to 1.3 at 0.6 of the time, then settles at full size.
  screen->scaleCurve = {{0, 0}, {0.6f, 1.3f}, {1, 1}};
  SoundWhenShown(screen->node(), "fight_start");
  return screen->node();
}

Node* AddFightWinScreen(Node* canvas) {
  auto* screen = ui::AddScreen<FightWinScreen>(canvas, "Fight won");
  Node* root = screen->node();
  ui::AddSky(root, ui::kSunnySky, kTrophy);
  ui::AddBunting(root);
  ui::AddBalloons(root);
  ui::AddTitle(root, Hue::Yellow, "@fight_win_title");
  screen->progressWidget = AddLadderRow(root, {0, -490}, 120);
  ui::SpringIn(ui::AddIcon(root, "trophy", ui::Square(500, kTrophy))->node(), 0.25f);

  // The coin and the amount are children of this plate, so the screen can move the whole reward
  // through one node.
  screen->moneyRT = ui::AddPlate(root, {anchor::kCenter, {20, -270}, {440, 160}});
  ui::AddIcon(screen->moneyRT, "coin", {anchor::kLeft, {10, 0}, {200, 200}});
  screen->moneyRewardText =
      ui::AddLabel(screen->moneyRT, "", {.position = {45, 6}, .size = {300, 140}}, 120, ui::kGold);
  screen->adsMediator = ui::AddOffer(root, ui::kOfferPlace, "@fight_triple");

  // The handler keeps its own copy of this reference, as the local is gone by the time the screen
  // is shown.
  const Ref<ParticleSystem> confetti = ui::AddConfettiCannons(root);
  ui::WhenShown(root, [confetti] { confetti->Play(); });
  SoundWhenShown(root, "fight_win");
  return root;
}

Node* AddFightLoseScreen(Node* canvas) {
  auto* screen = ui::AddScreen<FightLoseScreen>(canvas, "Fight lost");
  Node* root = screen->node();
  ui::AddDim(root);
  ui::AddTitle(root, Hue::Purple, "@fight_lose_title");
  Node* panel = ui::AddPanel(root, {.position = {0, -20}, .size = {880, 900}});
  // Starts before the first star, which waits 0.4 s, so the panel is already on its way when the
  // stars appear on it.
  ui::SpringIn(panel, 0.15f);
  ui::Breathe(ui::AddIcon(panel, "egg", ui::Square(330, {0, 215}))->node());
  AddStarSteps(panel, {0, -70});
  ui::AddLabel(panel, "@fight_lose_advice", {.position = {0, -290}, .size = {740, 180}}, 68);

  screen->tapToContinueInfo = ui::AddTapToContinue(root)->node();
  screen->pointerDetecter = ui::AddTapArea(root);
  screen->okButton = ui::AddButton(root, Hue::Green, ui::kMainButtonPlace, "@fight_ok", "check");
  SoundWhenShown(root, "fight_lose");
  return root;
}

Node* AddFightTransitionScreen(Node* canvas) {
  Node* root = RectTransform::AddCover(canvas, "Fight wipe")->node();
  // Switched off before the component is added, so the wipe stays inactive while it is being
  // built.
  root->SetActive(false);
  root->Add<Foreground>();
  auto* screen = root->Add<FightTransitionScreen>();
  screen->maskImage = ui::AddDim(root, kWhite);
  screen->maskImage->material = Material::Create("FightMask");
  // The curtain sits on the same node as the mask image, whose material it shares.
  screen->curtain = screen->maskImage->node()->Add<Curtain>();
  screen->fadeInCurve = screen->fadeOutCurve = Curve::EaseInOut();
  SoundWhenShown(root, "whoosh");
  return root;
}

}  // namespace eggshelf
