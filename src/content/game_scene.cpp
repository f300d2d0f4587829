/*
 * Assembles the game scene from the other content builders. BuildIdleGame makes everything that
 * can be seen, and BuildGame adds rewards, the flow commands and the loading screen on top.
 * StartGameScene prepares the kit and the tools before it loads the result.
 */
#include "content/game_scene.h"

#include "content/catalogue/catalogue.h"
#include "content/dev/dev_tools.h"
#include "content/feedback/feedback_template.h"
#include "content/fights/fights_scene.h"
#include "content/kit/kit_looks.h"
#include "content/rewards/reward_managers.h"
#include "content/shelves/shelves_scene.h"
#include "content/stage/stage.h"
#include "content/ui/interface.h"
#include "content/ui/screens/loading_screen.h"
#include "engine/scene/scene.h"
#include "game/flow/command_invoker.h"
#include "game/flow/launch_level_command.h"
#include "game/flow/runtime.h"
#include "game/flow/start_game_command.h"
#include "kit/ads/interstitial_circle_popup.h"

namespace eggshelf {
namespace {

void BuildFlow(Node* root) {
  root->Add<Runtime>();
  root->Add<CommandInvoker>();
  root->AddChild("StartGame")->Add<StartGameCommand>();
  root->AddChild("LaunchLevel")->Add<LaunchLevelCommand>();
  BuildFinishCommand(root->AddChild("FinishGame"));
}

void BuildGame(Node* root) {
  BuildIdleGame(root);
  AddRewardManagers(root);
  BuildFlow(root->AddChild("Flow"));
  Instantiate(LoadingScreenTemplate(), root);
}

}  // namespace

void BuildIdleGame(Node* root) {
  // Kept ahead of the interface, shelves and fights, so that the managers exist while those are
  // built.
  Service<Catalogue>().AddManagers(root);
  Instantiate(FeedbackTemplate(), root);
  BuildStage(root->AddChild("Stage"));
  Instantiate(InterfaceTemplate(), root);
  AddShelves(root);
  AddFights(root);
}

void StartGameScene() {
  // Has to precede the countdown's GetInstance, since this is what stores the template for its
  // looks.
  InstallKitLooks();
  // The kit's countdown stands ready from the start, in every run.
  QuorKitInterstitialCirclePopup::GetInstance();
  InstallDevTools();
  Scene::Current().Load({"Game", BuildGame});
}

}  // namespace eggshelf
