/*
 * Builds the sticker phase's nodes when the returned template is instantiated: the phase
 * component, its view, its effects and the toy's stand. The view is fitted once, during the build,
 * to the link model that the stash holds at that moment. The hint works later instead: each call
 * of its callback looks up the tiles anew and projects the toy's place through the phase's own
 * view.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/stage/stage.h"
#include "content/stickers/sticker_templates.h"
#include "content/toy/toy_parts.h"
#include "content/toy/toy_stand.h"
#include "content/ui/hint_hand.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/phases/sticker/sticker_phase.h"
#include "game/save/game_stash.h"
#include "game/screens/stickers/sticker_container_widget.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

// A toy of height 1 and its stand fill the room between the title and the tray.
constexpr Vec3 kEyePerHeight{0, 0.9f, -3.05f};
constexpr float kTargetPerHeight = 0.385f;
// Also the height that is used when the stash has no link model.
constexpr float kLeastHeight = 2;
constexpr float kWidthThatFitsHeight = 1.05f;

/// Comes as close as the level's toy allows.
View ViewOfToy() {
  float height = kLeastHeight;
  if (const LinkModel* toy = GameStash::Get().linkModel) {
    const Bounds bounds = ToyBounds(*toy);
    const float halfWidth = std::max(bounds.max.x, -bounds.min.x);
    // The view is centred on the toy's spot, not on its bounds, so the wider side counts twice.
    // With x from -1.5 to 1.2 and a top at 2.5, the width asks for 2 * 1.5 / 1.05, about 2.86, and
    // wins.
    height = std::max({height, bounds.max.y, 2 * halfWidth / kWidthThatFitsHeight});
  }
  // Eye and target grow by the same factor, which keeps the viewing angle and changes just the
  // distance. At height 2 the eye is 1.8 above the spot and 6.1 before it, looking at a point 0.77
  // above it.
  return {stage::kToySpot + kEyePerHeight * height,
          stage::kToySpot + kUp * kTargetPerHeight * height};
}

/// Has the hint's hand carry a free sticker to the toy's middle; false when none is in view.
bool AimHint(const StickerPhase& phase) {
  UIScreens& screens = UIScreens::Instance();
  for (const UISticker* tile : screens.GetElement<StickerContainerWidget>()->ActiveUIStickers()) {
    const Vec2 from = tile->stickerImage->ScreenPosition();
    // The first tile that passes is taken. Being in view is judged by x alone, both edges
    // included.
    if (tile->IsUsed() || !tile->IsOpen() || from.x < 0 || from.x > kScreenSize.x) continue;
    const Vec2 toy = phase.phaseView->WorldToScreenPoint(stage::kToySpot + kUp);
    // The drag offset is brought from canvas units to pixels and taken off the goal, so that the
    // hand's end point plus the offset falls on the toy.
    const Vec2 lift = Vec2(tile->stickerImage->dragOffset) / Canvas::kUnitsPerPixel;
    ui::AimDraggingHand(
        *screens.GetElement<TutorialsScreen>()->GetTutorialScreen<StickerTutorialScreen>(), from,
        toy - lift);
    return true;
  }
  return false;
}

void BuildStickerPhase(Node* root) {
  using namespace effects;
  const Palette& palette = ChosenSetLook().palette;
  StickerPhase* phase = root->Add<StickerPhase>();
  phase->phaseView = AddView(root, ViewOfToy());
  phase->stickerTemplate = StickerTemplate();
  phase->stickedFx = AddEffect(root, Together({Ring(), Sparkles()}), kZero, 0.5f);
  phase->completeFxes = {
      AddEffect(root, Hearts(), stage::kToySpot + 1.9f * kUp, 0.8f),
      AddEffect(root, Puff(), stage::kToySpot + 0.05f * kUp, 0.7f),
      AddEffect(root, Sparkles(palette.accent), stage::kToySpot + 1.2f * kUp, 1.1f),
  };
  // The callback is stored inside the phase that it points to, so the plain pointer holds for as
  // long as it is called from there.
  phase->hint.aim = [phase] { return AimHint(*phase); };
  AddToyStand(root, palette);
}

}  // namespace

Template StickerPhaseTemplate() { return {"StickerPhase", BuildStickerPhase}; }

}  // namespace eggshelf
