#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/stage/stage.h"
#include "content/stickers/sticker_templates.h"
#include "content/toy/toy_parts.h"
#include "content/toy/toy_stand.h"
#include "engine/render/camera.h"
#include "game/phases/sticker/sticker_phase.h"
#include "game/save/game_stash.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

// A toy of height 1 and its stand fill the room between the title and the tray.
constexpr Vec3 kEyePerHeight{0, 0.9f, -3.05f};
constexpr float kTargetPerHeight = 0.385f;
constexpr float kLeastHeight = 2;
constexpr float kWidthThatFitsHeight = 1.05f;

/// Comes as close as the level's toy allows.
View ViewOfToy() {
  float height = kLeastHeight;
  if (const LinkModel* toy = GameStash::Get().linkModel) {
    const Bounds bounds = ToyBounds(*toy);
    const float halfWidth = std::max(bounds.max.x, -bounds.min.x);
    height = std::max({height, bounds.max.y, 2 * halfWidth / kWidthThatFitsHeight});
  }
  return {stage::kToySpot + kEyePerHeight * height,
          stage::kToySpot + kUp * kTargetPerHeight * height};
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
  AddToyStand(root, palette);
}

}  // namespace

Template StickerPhaseTemplate() { return {"StickerPhase", BuildStickerPhase}; }

}  // namespace eggshelf
