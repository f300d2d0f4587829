/*
 * Plays crash phases by tapping the egg through the pointer service, as a player would, and films
 * the result. Film runs one variant from start to clean-up and adds six pictures, which is one row
 * of the sheet. DrawVoxelHammer needs no phase: it builds the egg and the hammer itself and moves
 * the hammer directly.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/egg/set_eggs.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/hammer_template.h"
#include "content/ui/interface.h"
#include "engine/input/pointers.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/camera/eye.h"
#include "game/egg/breakable_shell.h"
#include "game/phases/crash/crash_phase.h"
#include "game/phases/crash/tap_crash_phase.h"
#include "game/tools/voxel_hammer.h"

namespace eggshelf {
namespace {

void RunFor(float seconds) {
  constexpr float kFrame = 1 / 60.f;
  // Rounds up to whole frames: 0.06 s takes four. Zero seconds runs none, so shoot(0) pictures
  // things as they stand.
  for (float left = seconds; left > 0; left -= kFrame) World::Current().RunFrame(kFrame);
}

/// Taps the part that is nearest to the camera.
void TapEgg(const BreakableShell& shell) {
  const Camera* camera = Eye::Instance().MainCamera();
  // The camera looks along z, so the smallest z is the nearest. Parts already killed count as
  // infinitely far and are picked only when no other is left. The shell must have at least one
  // part.
  const Ref<EggPart> nearest = std::ranges::min(shell.eggParts(), {}, [](const EggPart* part) {
    return part->IsKilled() ? physics::kUnlimited : part->node()->position().z;
  });
  Service<Pointers>().Press(Vec2(camera->WorldToScreenPoint(nearest->node()->position())));
  // Pressed and released with no frame in between, which makes it a tap and not a hold.
  Service<Pointers>().Release();
}

/// At rest, a shot in the air, its impact, half way, and the end.
void Film(ContactSheet& sheet, ModelSetType type) {
  // Ends the tapping even if some part cannot be reached, so that one variant cannot hold up the
  // sheet.
  constexpr int kMostTaps = 60;
  GameStash::Get().set = std::make_shared<ModelSet>();
  GameStash::Get().set->setType = type;
  auto* host = Instantiate(CrashPhaseTemplate())->Get<CrashPhase>();
  host->Initialize(CrashLevelPhase());
  host->Play();
  // Belongs to the phase, so it is not to be used after Clear.
  const BreakableShell& shell = *host->node()->GetInChildren<TapCrashPhase>()->shell();
  const auto shoot = [&](float seconds) {
    RunFor(seconds);
    sheet.AddScreen();
  };
  const auto tapUntil = [&](int partsLeft) {
    for (int taps = 0; taps < kMostTaps && shell.LiveCount() > partsLeft; ++taps) {
      TapEgg(shell);
      RunFor(0.3f);
    }
  };
  shoot(1);
  // One shot seen three times: 0.06, 0.16 and 0.41 s after the tap, give or take a frame.
  TapEgg(shell);
  shoot(0.06f);
  shoot(0.1f);
  shoot(0.25f);
  // Worked out once, before the first tap: a shell with 40 live parts is tapped down to 30.
  tapUntil(shell.LiveCount() * 3 / 4);
  shoot(0);
  tapUntil(0);
  shoot(0);
  // The variants follow one another on the same stage, so this phase is cleared and a few frames
  // pass before the next is created.
  host->End();
  host->Clear();
  RunFor(0.1f);
}

}  // namespace

/// A row for each variant that strikes where the finger is.
void DrawShooters(Gallery& gallery) {
  using enum ModelSetType;
  Instantiate({"Stage", BuildStage});
  Instantiate(InterfaceTemplate());
  ContactSheet sheet(6, {324, 576});
  for (ModelSetType type :
       {Bandits, Robots, Mages, Christmas, Dragons, Blocks, Ghosts, Cubes, Fighters})
    Film(sheet, type);
  sheet.Save(gallery, "shooters");
}

/// No level uses this hammer; here it is held and drawn across the egg of cubes.
void DrawVoxelHammer(Gallery& gallery) {
  constexpr int kPictures = 12;
  Instantiate({"Stage", BuildStage});
  // Filled in by the builder below, which runs within Instantiate, so it can be used right after.
  VoxelHammer* hammer = nullptr;
  Instantiate({"Workshop", [&](Node* root) {
                 Instantiate(VoxelEggTemplate(ChosenSetLook()),
                             root->AddChild("Stand", stage::kEggCenter));
                 ToolRig rig(root);
                 hammer = AddVoxelHammer(rig, ChocolateHit());
                 rig.rail.ShowHammer(true);
               }});
  ContactSheet sheet(6, {324, 576});
  for (int picture = 0; picture < kPictures; ++picture) {
    RunFor(0.13f);
    sheet.AddScreen();
    // Set after the first picture, which thus shows the hammer before it is held.
    hammer->IsHolding = true;
    // The same small step each time, so the hammer moves on from picture to picture.
    hammer->UpdatePosition({-32, -40});
  }
  sheet.Save(gallery, "voxel_hammer");
}

}  // namespace eggshelf
