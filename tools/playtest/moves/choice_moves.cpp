#include "engine/ui/button.h"
#include "game/dev/runtime_debug_menu.h"
#include "game/phases/choice/choice_container.h"
#include "game/phases/choice/choice_phase.h"
#include "game/phases/choice/choice_point.h"
#include "game/phases/choice/egg.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/settings/settings_screen.h"
#include "playtest/moves/elements.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

// The camera arrives, the heap settles and a new set's eggs fall in.
constexpr float kSecondsToLook = 1.2f;

int Appeal(const Robot& robot, const Egg& egg) {
  if (egg.setType == robot.plan.favouriteSet) return 2;
  return egg.modelInfo ? 1 : 0;
}

/// The highest of those that appeal most, or null while the heap is empty.
Egg* Wanted(const Robot& robot, const ChoicePhase& phase) {
  const auto rank = [&](const Egg& egg) {
    return std::tuple(Appeal(robot, egg), egg.IsChoosed(), egg.node()->position().y);
  };
  Egg* best = nullptr;
  for (Egg* egg : phase.choiceContainer->eggs()) {
    if (egg && (!best || rank(*egg) > rank(*best))) best = egg;
  }
  return best;
}

/// An egg that lies over the wanted one is taken in its place, and knocked away by the next.
Sequence ChooseEgg(Robot& robot, Ref<ChoicePhase> phase) {
  if (!phase->choicePoint->ChoosedItem()) co_await Seconds(kSecondsToLook);
  const Ref<ChoicePhaseScreen> screen = Element<ChoicePhaseScreen>();
  if (screen->handTeamTutorial->IsActiveSelf()) {
    co_await robot.TapElement(screen->teamButton->node());
    co_return;
  }
  const Egg* egg = phase ? Wanted(robot, *phase) : nullptr;
  if (!egg) co_return;
  if (egg->IsChoosed()) {
    co_await robot.TapElement(screen->acceptButton->node());
    co_return;
  }
  const Vec3 somewhereOnIt = egg->node()->position() + 0.5f * robot.random.InsideUnitSphere();
  co_await robot.Drag(Robot::ScreenPoint(somewhereOnIt),
                      Robot::ScreenPoint(phase->choicePoint->checkCenter->position()), 0.6f);
  co_await Seconds(0.6f);
}

Node* SettingsExit() { return Element<SettingsScreen>()->exitSettingsButton->node(); }

}  // namespace

void AddChoiceMoves(Playbook& book) {
  book.OnPhase(ChooseEgg);
  // Only a stray finger opens the diagnostics menu, which taps in the corner also close.
  const Ref<RuntimeDebugMenu> menu = &RuntimeDebugMenu::AutoCreate();
  book.OnOverlay([menu] { return menu->IsVisible(); },
                 [](Robot& robot) {
                   return robot.Tap({0, kScreenSize.y});
                 });
  // Or the settings.
  book.OnOverlay([] { return SettingsExit()->IsActiveInHierarchy(); },
                 [](Robot& robot) { return robot.TapElement(SettingsExit()); });
}

}  // namespace eggshelf
