/*
 * Gives the cleaner the default fish and knife at the start, then puts the main camera in the pose
 * of `cameraposition`. Later calls to the setters go straight on to the cleaner.
 */
#include "game/tools/scraping/fish_cleaning_phase.h"

#include "engine/render/camera.h"
#include "game/tools/scraping/cleaner.h"

namespace eggshelf {

void FishCleaningPhase::Started() {
  SetFish(defaultFishTemplate);
  SetKnife(defaultKnifeTemplate);
  Camera::Main()->node()->SetPose(cameraposition->node()->pose());
}

void FishCleaningPhase::SetFish(Node* fish) {
  cleaner->SetFish(fish ? fish : defaultFishTemplate.get());
}

void FishCleaningPhase::SetKnife(Node* knife) {
  if (knife) cleaner->SetKnife(knife);
}

}  // namespace eggshelf
