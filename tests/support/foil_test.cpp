/*
 * Builds the stage, the interface and the feedback once for each test, then fills `GameStash` with
 * an egg and a set before the foil phase is started.
 */
#include "support/foil_test.h"

#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/feedback/feedback_template.h"
#include "content/stage/stage.h"
#include "content/ui/interface.h"
#include "engine/scene/world.h"
#include "game/save/player_data.h"

namespace eggshelf {

FoilTest::FoilTest() {
  for (const Template& part : {{"Stage", BuildStage}, InterfaceTemplate(), FeedbackTemplate()})
    Instantiate(part);
  PlayerData::Instance().settings.Value.isVibrationEnable = true;
  RunFrames();
}

Node* FoilTest::StashEgg() {
  Node* egg = GameStash::Get().eggFromChoice = CreateNode("Egg");
  egg->SetPose({stage::kChoiceOrigin, Euler(-70, 20, 0)});
  egg->AddChild("Body");
  return egg;
}

FoilPhase* FoilTest::PlayHost(ModelSetType type) {
  // The stash must hold the set with its type and materials before `StartHost`, which initializes
  // and plays the phase at once.
  const auto set = GameStash::Get().set = std::make_shared<ModelSet>();
  set->setType = type;
  set->foilMaterials = FoilMaterials(Service<Catalogue>().LookOf(type));
  return StartHost<FoilPhase>(FoilPhaseTemplate(), FoilLevelPhase());
}

}  // namespace eggshelf
