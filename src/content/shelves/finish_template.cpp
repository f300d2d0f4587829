#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/fights/ladder.h"
#include "content/shelves/shelves_scene.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "game/flow/finish_game_command.h"

namespace eggshelf {
namespace {

/// Of the toy at its size on the finish screen, from its feet.
constexpr Vec3 kToyMiddle{0, 0.88f, 0};
constexpr View kFinalView{{0, 2, -6.2f}, kToyMiddle, 34};
/// After the interface's camera, and before those of advertisements.
constexpr int kTopCameraDepth = 11;

}  // namespace

Template FinishShineTemplate() {
  return {"FinishShine", [](Node* root) {
            // Through this empty system at the toy's feet the others are played and stopped.
            root->Add<ParticleSystem>();
            // It is drawn over the screen, and must stay clear of the title and the name.
            AddEffect(root, effects::Shine(), kToyMiddle, 0.55f);
            AddEffect(root, effects::Glitter(), kToyMiddle, 0.9f);
          }};
}

void BuildFinishCommand(Node* node) {
  FinishGameCommand* command = node->Add<FinishGameCommand>();
  command->starSprites = FightStarSprites();
  command->viewPivot = node->AddChild("Toy's feet");
  command->finalView = AddView(command->viewPivot, kFinalView);
  command->topCamera = node->AddChild("Top camera")->Add<Camera>([](Camera& camera) {
    camera.cullingMask = MaskOf(Layer::TopLayer);
    camera.clearMode = ClearMode::Depth;
    camera.depth = kTopCameraDepth;
    camera.SetEnabled(false);
  });
}

}  // namespace eggshelf
