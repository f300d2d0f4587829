/*
 * Builds the stage and the interface once for each test, then starts the crash phase for a set
 * that has nothing but a type.
 */
#include "support/crash_test.h"

#include "content/catalogue/catalogue_parts.h"
#include "content/stage/stage.h"
#include "content/ui/interface.h"
#include "game/camera/eye.h"

namespace eggshelf {

CrashTest::CrashTest() {
  Instantiate({"Stage", BuildStage});
  Instantiate(InterfaceTemplate());
  RunFrames();
}

CrashPhase* CrashTest::PlayHost(ModelSetType type) {
  // Must be in place before the host starts, since the set's type decides the variant.
  GameStash::Get().set = std::make_shared<ModelSet>();
  GameStash::Get().set->setType = type;
  return StartHost<CrashPhase>(CrashPhaseTemplate(), CrashLevelPhase());
}

Vec2 CrashTest::OnScreen(Vec3 world) {
  return Vec2(Eye::Instance().MainCamera()->WorldToScreenPoint(world));
}

}  // namespace eggshelf
