/*
 * Plays the phase in a world with stage and interface, feeds it pointer events by hand and takes a
 * screenshot at fixed intervals. The filming stops when the phase reports that it is complete, or
 * after 21 pictures.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/stage/stage.h"
#include "content/ui/interface.h"
#include "engine/input/pointers.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/phases/crash/crash_phase.h"

namespace eggshelf {

/// The hammer's step as a strip of film, under a finger that circles over the egg.
void DrawCrash(Gallery& gallery) {
  constexpr float kFrame = 1 / 60.f;
  constexpr int kFramesAPicture = 25;
  constexpr int kMostPictures = 21;
  Instantiate({"Stage", BuildStage});
  Instantiate(InterfaceTemplate());
  GameStash::Get().set = std::make_shared<ModelSet>();
  GameStash::Get().set->setType = ModelSetType::Heroes;
  auto* phase = Instantiate(CrashPhaseTemplate())->Get<CrashPhase>();
  bool isOver = false;
  phase->OnComplete.Subscribe(phase, [&] { isOver = true; });
  // The subscription above comes first, so completion is noticed however early it is reported.
  phase->Initialize(CrashLevelPhase());
  phase->Play();

  ContactSheet sheet(7, {324, 576});
  // At most 21 * 25 = 525 frames, or 8.75 s at 60 a second, which fills three rows of seven.
  for (int frame = 1; frame <= kMostPictures * kFramesAPicture && !isOver; ++frame) {
    // The angle in radians, negative until frame 50. Frame 80 gives 30 / 60 * 2.5 = 1.25.
    const float turn = (frame - 2 * kFramesAPicture) * kFrame * 2.5f;
    const Vec2 finger = kScreenSize / 2.f + Vec2(230 * std::cos(turn), -380 * std::sin(turn));
    // At frame 50 the integer factor is 0, so the angle is exactly 0 and the finger goes down
    // once. The first picture, at frame 25, thus shows the egg untouched.
    if (turn == 0) Service<Pointers>().Press(finger);
    if (turn > 0) Service<Pointers>().Move(finger);
    World::Current().RunFrame(kFrame);
    if (frame % kFramesAPicture == 0) sheet.AddScreen();
  }
  sheet.Save(gallery, "crash");
}

}  // namespace eggshelf
