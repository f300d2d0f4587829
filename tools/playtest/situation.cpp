/*
 * Reads the level, the screen and the running phase into one value that can be compared and named.
 * What is not there yet keeps its default, so `Now` also works before the screens or the invoker
 * exist.
 */
#include "playtest/situation.h"

#include <array>

#include "game/flow/command_invoker.h"
#include "game/flow/launch_level_command.h"
#include "game/save/player_data.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {
namespace {

// In the order of `TypeScreen`.
constexpr std::array kScreenNames{"none",
                                  "choice",
                                  "foil",
                                  "crash",
                                  "capsule",
                                  "link",
                                  "sticker",
                                  "finish",
                                  "shelves",
                                  "epic",
                                  "collection_progress",
                                  "location_link",
                                  "after_sticker",
                                  "open_shelfkeeper",
                                  "duplicate",
                                  "eggs_wheel",
                                  "team_combine",
                                  "fight",
                                  "fight_win",
                                  "fight_lose"};

ILevelPhase* RunningPhase() {
  const CommandInvoker* invoker = CommandInvoker::Find();
  return invoker ? invoker->GetCommand<LaunchLevelCommand>()->currentLevelPhase().get() : nullptr;
}

}  // namespace

Situation Situation::Now() {
  Situation now;
  now.level = PlayerData::Instance().globalLevel.Value;
  if (const UIScreens* screens = UIScreens::Find()) now.screen = screens->CurrentScreen;
  if (ILevelPhase* phase = RunningPhase()) {
    // Goes through the children of the phase found first, even after `phase` has been changed
    // inside the loop. If several children are phases the last one wins, and their own children
    // are not searched.
    for (const Node* child : phase->Transform()->children()) {
      if (ILevelPhase* variant = child->Get<ILevelPhase>()) {
        phase = variant;
        now.isVariant = true;
      }
    }
    // Goes by the object's runtime type, and gives null if it is no `Component`.
    now.phase = dynamic_cast<Component*>(phase);
  }
  return now;
}

std::string Situation::PhaseName() const { return phase ? TypeName(typeid(*phase)) : ""; }

// Without a phase the dash goes too, leaving just "shelves", for example. A screen beyond the end
// of the list makes `at` throw, so a new `TypeScreen` value needs its name at the same position.
std::string Situation::Name() const {
  return fmt::format("{}{}{}", PhaseName(), phase ? "-" : "",
                     kScreenNames.at(static_cast<size_t>(screen)));
}

// `isVariant` is left out, as it only tells how `phase` was found.
bool Situation::operator==(const Situation& other) const {
  return level == other.level && screen == other.screen && phase == other.phase;
}

}  // namespace eggshelf
