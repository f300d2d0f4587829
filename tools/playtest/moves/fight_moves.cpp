/*
 * Plays the team and fight side of the game: an errand opens the team screen, and one move for
 * each screen builds the team, fights, and answers the win or the defeat. The moves share
 * TeamVisits, whose two levels keep a visit and a fight from being repeated on the same level.
 * Each run of BuildTeam makes a single tap, so a team grows over several runs until nothing on the
 * wall improves it. Fight then counts in the tally, which TakeReward reads to choose its answer.
 */
#include "engine/ui/button.h"
#include "game/collection/model_set_system.h"
#include "game/fights/dragable_fight_behaviour.h"
#include "game/fights/fight_creator.h"
#include "game/fights/fight_roster.h"
#include "game/fights/team_combiner.h"
#include "game/fights/team_container.h"
#include "game/fights/team_spot.h"
#include "game/save/player_data.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/fights/fight_lose_screen.h"
#include "game/screens/fights/fight_win_screen.h"
#include "game/screens/fights/team_combine_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelves_container.h"
#include "playtest/moves/elements.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

constexpr float kLookSeconds = 1.2f;
constexpr float kThinkSeconds = 0.5f;
constexpr int kLevelsPerFight = 2;
constexpr float kTapAttackChance = 0.3f;

/// What the robot remembers between its moves.
struct TeamVisits {
  int lastVisitLevel = 0;
  int lastFightLevel = 0;
};

int Level() { return PlayerData::Instance().globalLevel.Value; }

// Due on even levels not yet visited: at level 4 it holds until lastVisitLevel becomes 4, and next
// at level 6. Level 0 is never due, as lastVisitLevel starts at 0.
bool IsVisitDue(const Robot& robot) {
  return robot.plan.extras && Level() % kLevelsPerFight == 0 &&
         Level() != Service<TeamVisits>().lastVisitLevel &&
         UIScreens::Instance().CurrentScreen == TypeScreen::CHOICE_PHASE_SCREEN &&
         ChoicePhaseScreen::AreFightsOpen();
}

Sequence OpenTeam(Robot& robot) {
  co_await Seconds(kLookSeconds);
  // Noted before the tap, so that a tap that opens nothing is not tried again on this level.
  Service<TeamVisits>().lastVisitLevel = Level();
  co_await robot.TapElement(Element<ChoicePhaseScreen>()->teamButton->node());
}

/// A free spot is weaker than any toy.
int Strength(const ShelfItem* toy) {
  const auto model = toy ? FindModels({toy->node()->name}).front() : nullptr;
  // A toy without a model also counts as -1.
  return model ? model->fightStar : -1;
}

/// Where a tap would make the team stronger: on the best toy of this wall if a spot is free, else
/// on a spot whose toy is weaker than that.
std::optional<Vec3> Improvement() {
  std::vector<Ref<ShelfItem>> toys = ShelvesContainer::Instance().ActiveKeeper()->ShelfItems();
  // Closed toys and those already in the team are dropped, so best is a toy that could still join.
  std::erase_if(toys, [](const ShelfItem* toy) { return !toy->IsOpen() || toy->IsInTeamSpot(); });
  if (toys.empty()) return {};
  const ShelfItem* best = std::ranges::max(toys, {}, Strength);
  const TeamSpot* worst =
      std::ranges::min(TeamCombiner::Instance().container().Spots(), {},
                       [](const TeamSpot* spot) { return Strength(spot->shelfItem()); });
  if (!worst->shelfItem()) return best->PorjectionRenderCenter();
  // Strictly weaker, so equal toys are not swapped back and forth: a weakest of 2 against a best
  // of 3 gives the spot to tap, but 3 against 3 gives nothing.
  if (Strength(worst->shelfItem()) < Strength(best)) return worst->modelSpot->position();
  return {};
}

/// One fight a visit. A team that this wall cannot fill is filled from the walls before it.
Sequence BuildTeam(Robot& robot) {
  co_await Seconds(kLookSeconds);
  if (!TeamCombiner::IsOnScreen()) co_return;
  const Ref<TeamCombineScreen> screen = Element<TeamCombineScreen>();
  if (robot.plan.extras && Service<TeamVisits>().lastFightLevel != Level()) {
    if (const std::optional<Vec3> point = Improvement()) {
      co_await robot.Tap(Robot::ScreenPoint(*point));
      co_return;
    }
    // The order matters: the fight comes first, and the arrow to another wall is used only while
    // the fight button cannot be tapped. If neither can be, the screen is closed below.
    for (const Ref<Button> button :
         {screen->fightButton, Element<ShelvesTransitWidget>()->leftButton}) {
      if (!Robot::CanTap(button->node())) continue;
      co_await robot.TapElement(button->node());
      co_return;
    }
  }
  // Set here as well as in OpenTeam, so that a screen reached in some other way also counts as the
  // visit of this level.
  Service<TeamVisits>().lastVisitLevel = Level();
  co_await robot.TapElement(screen->closeButton->node());
}

/// Goes for the enemy that is nearest to falling, mostly by dragging.
Sequence Attack(Robot& robot) {
  const FightCreator& creator = FightCreator::Instance();
  // Kept in a local because attacker is an iterator into it.
  const FightSpotList own = creator.fightTeams().front()->Living();
  const auto attacker = std::ranges::find_if(own, &FightSpot::CanHit);
  const FightSpotList& targets =
      dynamic_cast<DragableFightBehaviour&>(*creator.fightBehaviour).targetTeam();
  // Must come before the points are worked out: attacker is dereferenced there, and min needs at
  // least one target.
  if (!creator.isPlayerAttacking() || attacker == own.end() || targets.empty()) co_return;

  // Both points are taken before the first wait, so the spots are not read again while the gesture
  // changes the fight.
  const Vec2 from = Robot::ScreenPoint((*attacker)->node()->position());
  const Vec2 to =
      Robot::ScreenPoint(std::ranges::min(targets, {}, &FightSpot::CurrentHP)->node()->position());
  if (robot.random.Value() < kTapAttackChance) {
    co_await robot.Tap(from);
    co_await robot.Tap(to);
  } else {
    co_await robot.Drag(from, to, 0.5f);
  }
}

Sequence Fight(Robot& robot) {
  Service<TeamVisits>().lastFightLevel = Level();
  co_await Seconds(kLookSeconds);
  while (UIScreens::Instance().CurrentScreen == TypeScreen::FIGHT_SCREEN) {
    co_await Attack(robot);
    co_await Seconds(kThinkSeconds);
  }
  // Counted once the fight screen is gone, whether won or lost.
  ++robot.tally.fights;
}

/// It takes the offer and declines it by turns.
Sequence TakeReward(Robot& robot) {
  const Ref<AdsMediator> offer = Element<FightWinScreen>()->adsMediator;
  co_await Seconds(2 * kLookSeconds);
  // The tally counts lost fights too, so the turns go by fights and not by wins: at 1 it takes the
  // offer, at 2 it declines. An active progress makes it decline in either case.
  const bool declines = robot.tally.fights % 2 == 0 || offer->progress->IsActiveSelf();
  co_await robot.TapElement((declines ? offer->noThanks : offer->takeOffer)->node());
}

Sequence TakeDefeat(Robot& robot) {
  const Ref<FightLoseScreen> screen = Element<FightLoseScreen>();
  co_await Seconds(kLookSeconds);
  Node* button = screen->okButton->node();
  co_await robot.TapElement(button->IsActiveSelf() ? button : screen->pointerDetecter->node());
}

}  // namespace

void AddFightMoves(Playbook& playbook) {
  playbook.OnErrand(IsVisitDue, OpenTeam);
  playbook.OnScreen(TypeScreen::TEAM_COMBINE_SCREEN, BuildTeam);
  playbook.OnScreen(TypeScreen::FIGHT_SCREEN, Fight);
  playbook.OnScreen(TypeScreen::FIGHT_WIN_SCREEN, TakeReward);
  playbook.OnScreen(TypeScreen::FIGHT_LOSE_SCREEN, TakeDefeat);
}

}  // namespace eggshelf
