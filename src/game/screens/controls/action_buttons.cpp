/*
 * Each component subscribes its action to the `Button` on its own node when it is created, so that
 * node must carry one.
 */
#include "game/screens/controls/action_buttons.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/flow/command_invoker.h"
#include "game/flow/launch_level_command.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void SkipPhaseButton::Created() {
  node()->Get<Button>()->OnClick.Subscribe(this, [] {
    const Ref<LaunchLevelCommand> level =
        CommandInvoker::Instance().GetCommand<LaunchLevelCommand>();
    if (level->PhaseId() == 0) return;
    // This is the class's static event, not the button's; its listeners run before the phase
    // changes, and hear nothing in phase 0.
    OnClick();
    level->ToNextPhase();
  });
}

void RestartButton::Created() {
  node()->Get<Button>()->OnClick.Subscribe(this, [] { Scene::Current().Reload(); });
}

void SupportButton::Created() {
  node()->Get<Button>()->OnClick.Subscribe(this, [] { QuorKit::OpenSupportPage(""); });
}

}  // namespace eggshelf
