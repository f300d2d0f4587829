/*
 * Gets the robot through the screens that follow a toy: offers, the finish, a new shelf keeper,
 * the shelves and the collection progress. Each screen has one move, which waits a moment and then
 * taps. AnswerOffer is shared by the epic screen and the progress screen, and the latter goes on
 * to tap its own button afterwards.
 */
#include "engine/ui/button.h"
#include "game/phases/capsule/epic_offer.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/finish/collection_progress_screen.h"
#include "game/screens/finish/finish_screen.h"
#include "game/screens/finish/open_shelf_keeper_screen.h"
#include "game/screens/finish/shelves_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "playtest/moves/elements.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

constexpr float kLookSeconds = 1.2f;
constexpr float kPagingChance = 0.6f;
constexpr float kRefusalChance = 0.3f;

/// Enjoys the sight for a moment first.
Sequence LookAndTap(Robot& robot, Ref<Node> element) {
  co_await Seconds(kLookSeconds);
  co_await robot.TapElement(element);
}

/// While the advertisement plays nothing can be tapped, so the robot sits through it.
Sequence AnswerOffer(Robot& robot, Ref<AdsMediator> offer) {
  co_await Seconds(kLookSeconds);
  if (!Robot::CanTap(offer->takeOffer->node())) co_return;
  // Only a fickle robot refuses, in three cases of ten, and it then has to wait until noThanks is
  // there to tap.
  const bool refuses = robot.plan.isFickle && robot.random.Value() < kRefusalChance;
  if (refuses) co_await RealSeconds(AdsMediator::TIME_SHOW_NO_TAHNKS);
  // Once it may be declined, an offer that has no advertisement to show must be.
  const bool isEmpty = offer->progress->IsActiveSelf();
  co_await robot.TapElement((refuses || isEmpty ? offer->noThanks : offer->takeOffer)->node());
}

/// Now and then it pages through the walls before it goes on.
Sequence BrowseShelves(Robot& robot) {
  const Ref<ShelvesTransitWidget> arrows = Element<ShelvesTransitWidget>();
  const Ref<Node> arrow =
      (robot.random.Value() < 0.5f ? arrows->leftButton : arrows->rightButton)->node();
  co_await Seconds(kLookSeconds);
  // The side is drawn before it is known whether its arrow can be tapped. With both arrows usable
  // each is taken with a chance of 0.5 * 0.6 = 0.3; with one usable, the robot accepts in the
  // other 0.7.
  const bool pages = Robot::CanTap(arrow) && robot.random.Value() < kPagingChance;
  co_await robot.TapElement(pages ? arrow.get() : Element<ShelvesScreen>()->acceptButton->node());
}

Sequence LeaveProgress(Robot& robot) {
  const Ref<CollectionProgressScreen> screen = Element<CollectionProgressScreen>();
  co_await AnswerOffer(robot, screen->adsMediator);
  // Read only after the offer has been dealt with, and also reached when AnswerOffer returned
  // without a tap.
  const bool mayClaim = screen->okButton->node()->IsActiveSelf();
  co_await robot.TapElement(mayClaim ? screen->okButton->node() : screen->pointerDetecter->node());
}

}  // namespace

void AddFinishMoves(Playbook& playbook) {
  // The lambdas look their elements up when the move starts, not when it is registered.
  playbook.OnScreen(TypeScreen::EPIC_SCREEN, [](Robot& robot) {
    return AnswerOffer(robot, Element<IEpicToyScreen>()->adsMediator);
  });
  playbook.OnScreen(TypeScreen::FINISH_SCREEN, [](Robot& robot) {
    return LookAndTap(robot, Element<FinishScreen>()->pointerDetecter->node());
  });
  playbook.OnScreen(TypeScreen::OPEN_SHELFKEEPER_SCREEN, [](Robot& robot) {
    return LookAndTap(robot, Element<OpenShelfKeeperScreen>()->acceptButton->node());
  });
  playbook.OnScreen(TypeScreen::SHELVES_SCREEN, BrowseShelves);
  playbook.OnScreen(TypeScreen::COLLECTION_PROGRESS_SCREEN, LeaveProgress);
}

}  // namespace eggshelf
