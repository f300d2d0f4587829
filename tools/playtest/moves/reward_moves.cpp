#include "engine/ui/button.h"
#include "game/phases/duplicate/duplicate_choice_screen.h"
#include "game/save/player_data.h"
#include "game/screens/controls/choice_panel.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/wheel/eggs_wheel_screen.h"
#include "game/wheel/fortune_wheel_content.h"
#include "playtest/moves/elements.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

constexpr float kLookSeconds = 1;
constexpr int kLevelsPerSpin = 3;

/// What the robot remembers between its moves.
struct WheelVisits {
  int lastLevel = 0;
};

bool IsSpinDue(const Robot& robot) {
  const int level = PlayerData::Instance().globalLevel.Value;
  return robot.plan.extras && level % kLevelsPerSpin == 0 &&
         level != Service<WheelVisits>().lastLevel &&
         UIScreens::Instance().CurrentScreen == TypeScreen::CHOICE_PHASE_SCREEN &&
         Element<ChoicePhaseScreen>()->wheelButton->node()->IsActiveInHierarchy();
}

Sequence OpenWheel(Robot& robot) {
  co_await Seconds(kLookSeconds);
  // Once only: a hint may be keeping every other button from being pressed.
  Service<WheelVisits>().lastLevel = PlayerData::Instance().globalLevel.Value;
  co_await robot.TapElement(Element<ChoicePhaseScreen>()->wheelButton->node());
}

/// It pays with dust when it has enough, else with an advertisement. It may have been brought here
/// by a stray finger, and then leaves if it can.
Node* WheelChoice(const Robot& robot, const EggsWheelScreen& screen) {
  if (screen.fortuneWheel->HaveRotated()) return screen.pointerDetecter->node();
  const int price = FortuneWheelContent::Instance().spinPrice;
  const bool canPay = PlayerData::Instance().money.Value >= price;
  const bool wantsSpin =
      robot.plan.extras && (canPay || screen.adsMediator->available->IsActiveSelf());
  if (!wantsSpin && Robot::CanTap(screen.closeButton->node())) return screen.closeButton->node();
  return (canPay ? screen.spinButton : screen.boostButton)->node();
}

Sequence VisitWheel(Robot& robot) {
  const int winsBefore = PlayerData::Instance().fortuneStep.Value;
  while (UIScreens::Instance().CurrentScreen == TypeScreen::EGGS_WHEEL_SCREEN) {
    co_await Seconds(kLookSeconds);
    co_await robot.TapElement(WheelChoice(robot, *Element<EggsWheelScreen>()));
  }
  robot.tally.spins += PlayerData::Instance().fortuneStep.Value - winsBefore;
}

/// Looks at both copies, and keeps the new one and the old one by turns.
Sequence ChooseTwin(Robot& robot) {
  const Ref<DuplicateChoiceScreen> screen = Element<DuplicateChoiceScreen>();
  co_await Seconds(kLookSeconds);
  const int kept = (robot.tally.duplicates + robot.plan.seed) % 2;
  for (const int card : {1 - kept, kept}) {
    co_await robot.TapElement(screen->node()->GetAllInChildren<ChoicePanel>().at(card)->node());
    co_await Seconds(kLookSeconds / 2);
  }
  if (!Robot::CanTap(screen->okButton->node())) co_return;
  co_await robot.TapElement(screen->okButton->node());
  if (!screen->group->interactable) ++robot.tally.duplicates;
}

}  // namespace

void AddRewardMoves(Playbook& playbook) {
  playbook.OnErrand(IsSpinDue, OpenWheel);
  playbook.OnScreen(TypeScreen::EGGS_WHEEL_SCREEN, VisitWheel);
  playbook.OnScreen(TypeScreen::DUPLICATE_SCREEN, ChooseTwin);
}

}  // namespace eggshelf
